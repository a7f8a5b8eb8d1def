// The artwork must reach the executable: a static resource library whose registration is
// dropped by the linker would leave every picture blank without any error.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "assets.h"

namespace {

struct Asset {
    const char* name;
    int width;  // the size the window shows it at
    int height;
    bool opaque;  // covers must hide their panels completely; shaped pictures may leave corners
                  // clear
};

void PrintTo(const Asset& a, std::ostream* os) {
    *os << a.name;
}

const Asset kAssets[] = {
    {"cover_file_panel", 369, 193, true},
    {"cover_players", 181, 193, true},
    {"cover_warbelt", 468, 196, true},
    {"background", 1027, 748, true},
    {"logo", 330, 100, true},
    {"opening", 160, 160, false},
    {"message", 186, 359, true},
    {"message_button", 113, 49, true},
    {"skald", 256, 256, false},
};

class AssetTest : public testing::TestWithParam<Asset> {};

TEST_P(AssetTest, IsCompiledInAndRendersAtItsSize) {
    const Asset a = GetParam();
    const QString path = skald::assets::AssetPath(QString::fromLatin1(a.name));
    ASSERT_TRUE(QFile(path).exists()) << path.toStdString() << " is not in the executable";

    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid()) << path.toStdString() << " does not parse";
    EXPECT_EQ(svg.defaultSize(), QSize(a.width, a.height)) << path.toStdString();

    // Drawn at its size, an opaque picture covers its whole area (a misplaced viewBox or a
    // forgotten backdrop would let the panel under a cover show through); every picture is
    // drawn in its centre.
    QImage img(a.width, a.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    svg.render(&p);
    p.end();
    EXPECT_EQ(qAlpha(img.pixel(a.width / 2, a.height / 2)), 255)
        << a.name << " is empty in its centre";
    if (a.opaque) {
        for (QPoint c : {QPoint(0, 0), QPoint(a.width - 1, 0), QPoint(0, a.height - 1),
                         QPoint(a.width - 1, a.height - 1)}) {
            EXPECT_EQ(qAlpha(img.pixel(c)), 255)
                << a.name << " is transparent at " << c.x() << "," << c.y();
        }
    }
}

TEST_P(AssetTest, IsSelfContainedVector) {
    const Asset a = GetParam();
    QFile f(skald::assets::AssetPath(QString::fromLatin1(a.name)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("<image")) << a.name << " embeds a bitmap";
    EXPECT_FALSE(text.contains("@font-face")) << a.name << " loads a font";
    EXPECT_FALSE(text.contains("href=\"http")) << a.name << " refers to an outside file";
    EXPECT_LT(text.size(), 16 * 1024) << a.name << " is larger than a hand-drawn picture should be";
}

INSTANTIATE_TEST_SUITE_P(Artwork, AssetTest, testing::ValuesIn(kAssets),
                         [](const testing::TestParamInfo<Asset>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
