// The artwork as the windows hold it: the window icon read only when asked for, yet with the
// pictures the build drew.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <string>

#include "art.h"
#include "form1_layout.h"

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

// The covers, the logo and the background say they paint every pixel of their box, so that
// what lies beneath a cover is not drawn, and they are held without an alpha channel. A
// transparent pixel in their artwork would show whatever was left there before, or black.
TEST(ArtTest, ThePicturesThatFillTheirBoxAreDrawnTheSameWithoutAlpha) {
    const struct {
        QString resource;
        QSize size;
    } pictures[] = {{art::kCoverFilePanel, layout::kCovers[0].size()},
                    {art::kCoverPlayers, layout::kCovers[1].size()},
                    {art::kCoverWarBelt, layout::kCovers[2].size()},
                    {art::kLogo, layout::kLogo.size()},
                    {art::kBackground, layout::kPicture1},
                    {art::kBackground, QSize(1100, 700)}};
    for (const auto& picture : pictures)
        for (qreal ratio : {1.0, 2.0}) {
            const std::string what =
                picture.resource.toStdString() + " at " + std::to_string(ratio);
            const QImage withAlpha = RenderArt(picture.resource, picture.size, ratio, Qt::red)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
            int transparent = 0;
            for (int y = 0; y < withAlpha.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(withAlpha.constScanLine(y));
                for (int x = 0; x < withAlpha.width(); ++x) transparent += qAlpha(row[x]) < 255;
            }
            EXPECT_EQ(transparent, 0) << what;
            const QImage held = RenderArt(picture.resource, picture.size, ratio, Qt::red, true)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(held.devicePixelRatio(), ratio) << what;
            EXPECT_TRUE(held == withAlpha) << what;
        }
}

}  // namespace
}  // namespace skald::ui
