// The artwork as the windows hold it: the window icon read only when asked for, yet with the
// pictures the build drew.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>

#include "art.h"

namespace skald::ui {
namespace {

TEST(ArtTest, TheWindowIconGivesTheDrawnPicturesOfBothSizes) {
    const QString drawn = QStringLiteral(":/icons/hicolor/%1x%1/apps/skald.png");
    if (!QFile::exists(drawn.arg(48))) GTEST_SKIP() << "a build without the drawn icons";
    const QIcon icon = ArtIcon(art::kIcon, Qt::red);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{48, 48}, {64, 64}}));
    for (int side : {48, 64}) {
        // As a pixmap holds it: premultiplied.
        const QImage expected =
            QImage(drawn.arg(side)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_TRUE(shown.convertToFormat(expected.format()) == expected) << side;
    }
    // Between the two sizes the larger picture is scaled down, as for any icon.
    EXPECT_EQ(icon.pixmap(QSize(56, 56), 1.0).size(), QSize(56, 56));
}

}  // namespace
}  // namespace skald::ui
