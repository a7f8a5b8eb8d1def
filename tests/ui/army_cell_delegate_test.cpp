// ArmyGrid's cells look exactly as the style draws them: the grid drawn by its own delegate
// and by the plain styled delegate give the same pixels, for figures, captions, elided unit
// names, a selection and the focused cell.
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

class ArmyCellDelegateTest : public Form1Test {
protected:
    QTableWidget* Grid() const { return Find<QTableWidget>(QStringLiteral("ArmyGrid")); }

    // The grid as its own delegate draws it, and as the plain styled delegate does.
    std::pair<QImage, QImage> BothDrawings() const {
        QTableWidget* grid = Grid();
        const QImage own = grid->grab().toImage();
        QAbstractItemDelegate* delegate = grid->itemDelegate();
        QStyledItemDelegate plain;
        grid->setItemDelegate(&plain);
        const QImage styled = grid->grab().toImage();
        grid->setItemDelegate(delegate);
        return {own, styled};
    }
};

TEST_F(ArmyCellDelegateTest, EveryLogDrawsTheCellsAsTheStyleDoes) {
    for (const char* log : {"internet_duel.log", "internet_second.log", "internet_greetings.log",
                            "internet_hostile.log"}) {
        ClickLog(QString::fromLatin1(log));
        for (int slot : {0, 1}) {
            ClickPlayer(slot);
            const auto [own, styled] = BothDrawings();
            ASSERT_FALSE(own.isNull());
            EXPECT_TRUE(own == styled) << log << ", player " << slot;
        }
    }
}

TEST_F(ArmyCellDelegateTest, ASelectionAndTheFocusedCellAreDrawnAsTheStyleDoes) {
    ClickLog(QStringLiteral("internet_duel.log"));
    QTableWidget* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(3, 2);
    grid->setRangeSelected(QTableWidgetSelectionRange(2, 1, 5, 4), true);
    const auto [own, styled] = BothDrawings();
    EXPECT_TRUE(own == styled);
}

}  // namespace
}  // namespace skald::ui::test
