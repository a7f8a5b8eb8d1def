// The army table's cells and the War Belt list's lines look exactly as the style draws them:
// each view drawn by its own delegate and by the plain styled delegate gives the same pixels,
// for figures, captions, elided unit names, report lines, a selection and the focused item.
#include <QImage>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

class LaidOutTextDelegateTest : public Form1Test {
protected:
    QTableWidget* Grid() const { return Find<QTableWidget>(QStringLiteral("ArmyGrid")); }
    QListWidget* WarBelt() const { return Find<QListWidget>(QStringLiteral("WarBeltList")); }

    // `view` as its own delegate draws it, and as the plain styled delegate does.
    static std::pair<QImage, QImage> BothDrawings(QAbstractItemView* view) {
        const QImage own = view->grab().toImage();
        QAbstractItemDelegate* delegate = view->itemDelegate();
        QStyledItemDelegate plain;
        view->setItemDelegate(&plain);
        const QImage styled = view->grab().toImage();
        view->setItemDelegate(delegate);
        return {own, styled};
    }
};

TEST_F(LaidOutTextDelegateTest, EveryLogDrawsTheCellsAndLinesAsTheStyleDoes) {
    for (const char* log : {"internet_duel.log", "internet_second.log", "internet_greetings.log",
                            "internet_hostile.log"}) {
        ClickLog(QString::fromLatin1(log));
        for (int slot : {0, 1}) {
            ClickPlayer(slot);
            const auto [own, styled] = BothDrawings(Grid());
            ASSERT_FALSE(own.isNull());
            EXPECT_TRUE(own == styled) << log << ", player " << slot;
        }
        ASSERT_GT(WarBelt()->count(), 0) << log;
        const auto [own, styled] = BothDrawings(WarBelt());
        EXPECT_TRUE(own == styled) << log << ", War Belt list";
    }
}

TEST_F(LaidOutTextDelegateTest, ASelectionAndTheFocusedItemAreDrawnAsTheStyleDoes) {
    ClickLog(QStringLiteral("internet_duel.log"));
    QTableWidget* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(3, 2);
    grid->setRangeSelected(QTableWidgetSelectionRange(2, 1, 5, 4), true);
    const auto [own, styled] = BothDrawings(grid);
    EXPECT_TRUE(own == styled);

    QListWidget* list = WarBelt();
    list->setFocus();
    list->setCurrentRow(1);
    list->item(2)->setSelected(true);
    const auto [ownList, styledList] = BothDrawings(list);
    EXPECT_TRUE(ownList == styledList);
}

}  // namespace
}  // namespace skald::ui::test
