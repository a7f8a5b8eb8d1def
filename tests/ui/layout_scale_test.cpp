// The layout on a large screen: evenly larger to fit the screen's height, with Ctrl+Plus,
// Ctrl+Minus and Ctrl+0 for the session; at 1024 x 768 exactly as it stands.
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "form1_layout.h"
#include "layout_scale.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

TEST(FittedScaleTest, TheLayoutFitsTheScreensHeight) {
    const struct {
        QSize screen;
        qreal factor;
    } cases[] = {
        {{1024, 768}, 1},     {{800, 600}, 1},     {{1280, 1024}, 1.25}, {{1920, 1080}, 1.4},
        {{2560, 1440}, 1.85}, {{3840, 2160}, 2.8}, {{1080, 1920}, 1.05},  // width bounds it
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FittedScale(c.screen), c.factor)
            << c.screen.width() << "x" << c.screen.height();
}

class LayoutScaleTest : public Form1Test {
protected:
    QRect Place(const char* name) const { return Find<QWidget>(name)->geometry(); }
    void Activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

// The offscreen screen is smaller than 1024 x 768: the window is shown as it stands.
TEST_F(LayoutScaleTest, AtTheScreenTheLayoutIsMadeForNothingMoves) {
    EXPECT_EQ(form->Scale(), 1);
    EXPECT_EQ(Find<QWidget>("Picture1")->size(), layout::kPicture1);
    EXPECT_EQ(Place("File2"), layout::kFile2);
    EXPECT_EQ(Place("WarBeltList"), layout::kWarBeltList);
}

// As at 1920 x 1080: every place, size and font times 1.4, the grid's columns too; back at
// 1 everything stands as before, and a log read at either size shows the same texts.
TEST_F(LayoutScaleTest, TheWholeLayoutScalesEvenly) {
    ClickLog("internet_duel.log");
    const QStringList shown = GridCells();
    const auto* grid = Find<QTableWidget>("ArmyGrid");
    const int column = grid->columnWidth(1);
    const qreal warBeltPoints = Find<QWidget>("WarBeltList")->font().pointSizeF();
    const qreal cellPoints = grid->item(kUnitSizeRow, 1)->font().pointSizeF();

    form->SetScale(FittedScale({1920, 1080}));
    EXPECT_EQ(form->Scale(), 1.4);
    EXPECT_EQ(Find<QWidget>("Picture1")->size(), QSize(1438, 1047));
    EXPECT_EQ(Place("File2"), QRect(258, 11, 259, 258));  // 184,8 185x184 times 1.4
    EXPECT_EQ(Place("Drive2").top(), 246);
    EXPECT_EQ(grid->columnWidth(1), qRound(column * 1.4));
    EXPECT_DOUBLE_EQ(Find<QWidget>("WarBeltList")->font().pointSizeF(), warBeltPoints * 1.4);
    EXPECT_DOUBLE_EQ(grid->item(kUnitSizeRow, 1)->font().pointSizeF(), cellPoints * 1.4);
    EXPECT_EQ(GridCells(), shown);
    // The last row of File2 still stands above Drive2.
    auto* file2 = File2();
    EXPECT_LE(file2->viewport()
                  ->mapTo(Find<QWidget>("Picture1"), file2->viewport()->rect().bottomLeft())
                  .y(),
              Place("Drive2").top() - 1);

    form->SetScale(1);
    EXPECT_EQ(Find<QWidget>("Picture1")->size(), layout::kPicture1);
    EXPECT_EQ(Place("File2"), layout::kFile2);
    EXPECT_EQ(grid->columnWidth(1), column);
    EXPECT_DOUBLE_EQ(Find<QWidget>("WarBeltList")->font().pointSizeF(), warBeltPoints);
    EXPECT_EQ(GridCells(), shown);
}

TEST_F(LayoutScaleTest, CtrlPlusMinusAndZeroChangeItForTheSession) {
    Activate();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Scale(), 1.1);
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Scale(), 1.2);
    EXPECT_EQ(Place("WarBeltList"), QRect(662, 10, 549, 223));
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Scale(), 1.1);
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Scale(), 1) << "the size that fits the offscreen screen";
    EXPECT_EQ(Place("WarBeltList"), layout::kWarBeltList);
}

}  // namespace
}  // namespace skald::ui::test
