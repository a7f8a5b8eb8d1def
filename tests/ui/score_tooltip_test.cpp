// The tooltips of ArmyGrid's "Worth", "Battle-score" and "WarBelt-score" rows: the core's
// arithmetic behind each cell, with the unit's own numbers and the locale's decimal separator,
// ending in the figure the cell shows; no tooltip where there is nothing to explain.
#include <QTableWidget>

#include "battle/score_explanation.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

class ScoreTooltipTest : public Form1Test {
protected:
    QTableWidget* Grid() const { return Find<QTableWidget>("ArmyGrid"); }
    QString Tip(int row, int column) const { return Grid()->item(row, column)->toolTip(); }
    static QString WithSeparator(QString text) {
        return text.replace('.', QString::fromStdString(SystemDecimalSeparator()));
    }

    // Every cell of the grid's figures against what the core explains for `slot` of `log`
    // (the unit names' row names the units instead).
    void ExpectCoreExplanations(const QString& log, int slot) const {
        const BattleRecords records = ReadAlone(folder.File(log));
        const PlayerRecord& player = (*records.players)[slot];
        for (int r = kUnitNameRow + 1; r < kArmyRows; ++r)
            for (int c = 1; c < kArmyColumns; ++c) {
                const QString expected = QString::fromStdString(
                    ExplainArmyCell(player, r, c, SystemDecimalSeparator()).value_or(""));
                EXPECT_EQ(Tip(r, c), expected) << r << "," << c;
                if (!expected.isEmpty()) {
                    EXPECT_TRUE(expected.endsWith(Grid()->item(r, c)->text()))
                        << r << "," << c << ": the tooltip does not end in the cell's figure";
                }
            }
    }
};

// Hirdmen: 10 men, 6 victorious, 1 withdrew, 3 routed, at 500; Thralls: 3 victorious and 1
// routed of 4 at 250, 3.5 rounding to even; Þrælar: 5 routed of 5 at 100, 2.5 to 2.
TEST_F(ScoreTooltipTest, TellTheArithmeticWithTheUnitsOwnNumbers) {
    ClickLog("internet_duel.log");
    const struct {
        int row, column;
        QString tip;
    } cases[] = {
        {kWorthRow, 1,
         "6 victorious + 1 withdrew + half of 3 routed = 8.5, rounded to 8 of 10 men; "
         "8/10 x 500 = 400"},
        {kBattleScoreRow, 1, "worth 400 of cost 500: 400/500 x 100 = 80 %"},
        {kWarBeltScoreRow, 1, "6 victorious of 10 men: 6/10 x 500 = 300; 300/500 x 100 = 60 %"},
        {kWorthRow, 2,
         "3 victorious + half of 1 routed = 3.5, rounded to 4 of 4 men; 4/4 x 250 = 250"},
        {kWorthRow, 3, "half of 5 routed = 2.5, rounded to 2 of 5 men; 2/5 x 100 = 40"},
        {kWorthRow, kTotalsColumn, "the units' worth: 400 + 250 + 40 = 690"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tip(c.row, c.column), WithSeparator(c.tip)) << c.row;
    ExpectCoreExplanations("internet_duel.log", 0);
}

TEST_F(ScoreTooltipTest, FollowThePlayerDrawnAndGoWithAnEmptySlot) {
    ClickLog("internet_duel.log");
    ClickPlayer(1);
    ExpectCoreExplanations("internet_duel.log", 1);
    EXPECT_EQ(Tip(kWorthRow, 3), "") << "a unit slot not in use has no tooltip";

    ClickPlayer(5);
    for (int r = 0; r < kArmyRows; ++r)
        for (int c = 1; c < kArmyColumns; ++c) EXPECT_EQ(Tip(r, c), "") << r << "," << c;
}

}  // namespace
}  // namespace skald::ui::test
