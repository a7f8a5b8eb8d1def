// The artwork must reach the executable: a static resource library whose registration is
// dropped by the linker would leave every picture blank without any error.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "assets.h"

namespace {

struct Asset {
  const char* name;
  int width;   // the size the window shows it at; 0 when it is stretched or square
  int height;
};

const Asset kAssets[] = {
    {"cover_file_panel", 369, 193}, {"cover_players", 181, 193}, {"cover_warbelt", 468, 196},
    {"background", 1027, 748},      {"logo", 330, 100},          {"opening", 160, 160},
    {"message", 186, 359},          {"message_button", 113, 49}, {"skald", 256, 256},
};

class AssetTest : public testing::TestWithParam<Asset> {};

TEST_P(AssetTest, IsCompiledInAndRendersAtItsSize) {
  const Asset a = GetParam();
  const QString path = skald::assets::AssetPath(QString::fromLatin1(a.name));
  ASSERT_TRUE(QFile(path).exists()) << path.toStdString() << " is not in the executable";

  QSvgRenderer svg(path);
  ASSERT_TRUE(svg.isValid()) << path.toStdString() << " does not parse";
  EXPECT_EQ(svg.defaultSize(), QSize(a.width, a.height)) << path.toStdString();

  // Drawn at its size, the picture covers its whole area (no transparent corners left by a
  // misplaced viewBox) except the icon, whose shield shape may leave corners free.
  QImage img(a.width, a.height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  svg.render(&p);
  p.end();
  const bool opaqueCorners = std::string(a.name) != "skald";
  if (opaqueCorners) {
    for (QPoint c : {QPoint(1, 1), QPoint(a.width - 2, 1), QPoint(1, a.height - 2),
                     QPoint(a.width - 2, a.height - 2), QPoint(a.width / 2, a.height / 2)}) {
      EXPECT_EQ(qAlpha(img.pixel(c)), 255) << a.name << " is transparent at " << c.x() << "," << c.y();
    }
  } else {
    EXPECT_EQ(qAlpha(img.pixel(a.width / 2, a.height / 2)), 255) << "the icon is empty in its centre";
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
                         [](const testing::TestParamInfo<Asset>& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
