// The tooltips of the army table's Worth, Battle-score and WarBelt-score cells: the
// arithmetic with the unit's own numbers, rounded exactly as the tally and the table round.
#include "battle/score_explanation.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battle/army_table.h"
#include "test_players.h"

namespace skald::test {
namespace {

struct ExplanationCase {
    const char* name;
    UnitSpec unit;
    std::string worth, battleScore, warBeltScore;
};

void PrintTo(const ExplanationCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitExplanation : public testing::TestWithParam<ExplanationCase> {};

TEST_P(UnitExplanation, EndsInTheFigureTheCellShows) {
    const ExplanationCase& c = GetParam();
    const auto players = TalliedPlayers({{"Ragnhild", "Attacker", {c.unit}}});
    const UnitRecord& unit = (*players)[0].units[0];
    EXPECT_EQ(ExplainWorth(unit), c.worth);
    EXPECT_EQ(ExplainBattleScore(unit), c.battleScore);
    EXPECT_EQ(ExplainWarBeltScore(unit), c.warBeltScore);
}

INSTANTIATE_TEST_SUITE_P(
    TallyRounding, UnitExplanation,
    testing::Values(
        ExplanationCase{
            "survivors 8.5 round to the even 8",
            {"Huscarls", 500, {{6, kVictorious}, {1, kWithdrew}, {3, kRouted}}},
            "6 victorious + 1 withdrew + half of 3 routed = 8.5, rounded to 8 of 10 men; "
            "8/10 x 500 = 400",
            "worth 400 of cost 500: 400/500 x 100 = 80 %",
            "6 victorious of 10 men: 6/10 x 500 = 300; 300/500 x 100 = 60 %"},
        ExplanationCase{"survivors 3.5 round to 4, victorious worth 187.5 to 188",
                        {"Spearmen", 250, {{3, kVictorious}, {1, kRouted}}},
                        "3 victorious + half of 1 routed = 3.5, rounded to 4 of 4 men; "
                        "4/4 x 250 = 250",
                        "worth 250 of cost 250: 250/250 x 100 = 100 %",
                        "3 victorious of 4 men: 3/4 x 250 = 187.5, rounded to 188; "
                        "188/250 x 100 = 75.2 %"},
        ExplanationCase{"a single routed man rounds to 0",
                        {"Scout", 90, {{1, kRouted}}},
                        "half of 1 routed = 0.5, rounded to 0 of 1 man; 0/1 x 90 = 0",
                        "worth 0 of cost 90: 0/90 x 100 = 0 %",
                        "0 victorious of 1 man: 0/1 x 90 = 0; 0/90 x 100 = 0 %"},
        ExplanationCase{"five routed men round to 2",
                        {"Thralls", 100, {{5, kRouted}}},
                        "half of 5 routed = 2.5, rounded to 2 of 5 men; 2/5 x 100 = 40",
                        "worth 40 of cost 100: 40/100 x 100 = 40 %",
                        "0 victorious of 5 men: 0/5 x 100 = 0; 0/100 x 100 = 0 %"},
        // 7/10 x 165 is 115.5, but 0.7 x 165 in double precision is 115.49999999999999,
        // which the tally rounds down, against ties to even.
        ExplanationCase{"a product a hair below its tie",
                        {"Bondi", 165, {{7, kVictorious}, {3, kDead}}},
                        "7 victorious = 7 of 10 men; 7/10 x 165 = a hair below 115.5, rounded "
                        "to 115",
                        "worth 115 of cost 165: 115/165 x 100 = about 69.7 %",
                        "7 victorious of 10 men: 7/10 x 165 = a hair below 115.5, rounded to "
                        "115; 115/165 x 100 = about 69.7 %"},
        ExplanationCase{"only dead and captured men",
                        {"Fyrd", 300, {{2, kDead}, {1, kCaptured}}},
                        "0 victorious = 0 of 3 men; 0/3 x 300 = 0",
                        "worth 0 of cost 300: 0/300 x 100 = 0 %",
                        "0 victorious of 3 men: 0/3 x 300 = 0; 0/300 x 100 = 0 %"},
        ExplanationCase{"a share that is no whole number",
                        {"Bowmen", 100, {{1, kVictorious}, {2, kDead}}},
                        "1 victorious = 1 of 3 men; 1/3 x 100 = about 33.3, rounded to 33",
                        "worth 33 of cost 100: 33/100 x 100 = 33 %",
                        "1 victorious of 3 men: 1/3 x 100 = about 33.3, rounded to 33; "
                        "33/100 x 100 = 33 %"},
        ExplanationCase{"no soldier rows",
                        {"Ghosts", 500, {}},
                        "no soldier rows: worth 0",
                        "worth 0 of cost 500: 0/500 x 100 = 0 %",
                        "no soldier rows: victorious worth 0; 0/500 x 100 = 0 %"},
        ExplanationCase{"cost 0 leaves the scores empty",
                        {"Levy", 0, {{2, kVictorious}}},
                        "2 victorious = 2 of 2 men; 2/2 x 0 = 0",
                        "no score: the cost is 0",
                        "no score: the cost is 0"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ScoreExplanation, WritesDecimalsWithTheSeparatorGiven) {
    const auto players = TalliedPlayers(
        {{"Ragnhild", "Attacker", {{"Spearmen", 250, {{3, kVictorious}, {1, kRouted}}}}}});
    const UnitRecord& unit = (*players)[0].units[0];
    EXPECT_EQ(ExplainWorth(unit, ","),
              "3 victorious + half of 1 routed = 3,5, rounded to 4 of 4 men; 4/4 x 250 = 250");
    EXPECT_EQ(ExplainWarBeltScore(unit, ","),
              "3 victorious of 4 men: 3/4 x 250 = 187,5, rounded to 188; 188/250 x 100 = 75,2 %");
}

// Ties at one decimal go to the even neighbour, as in the score cells.
TEST(ScoreExplanation, TellsAScoreTieAndItsRounding) {
    UnitRecord unit;
    unit.unitType = "Huscarls";
    unit.cost = 400;
    unit.worth = 49;
    EXPECT_EQ(ExplainBattleScore(unit),
              "worth 49 of cost 400: 49/400 x 100 = 12.25, rounded to 12.2 %");
    unit.worth = 163;
    EXPECT_EQ(ExplainBattleScore(unit),
              "worth 163 of cost 400: 163/400 x 100 = 40.75, rounded to 40.8 %");
}

TEST(ScoreExplanation, TotalsSumTheUnitsInUse) {
    const auto players =
        TalliedPlayers({{"Asgeir",
                         "Attacker",
                         {{"Huscarls", 500, {{6, kVictorious}, {1, kWithdrew}, {3, kRouted}}},
                          {"Spearmen", 250, {{3, kVictorious}, {1, kRouted}}}}},
                        {"Orm", "Defender", {}}});
    const PlayerRecord& asgeir = (*players)[0];
    EXPECT_EQ(ExplainWorthTotal(asgeir), "the units' worth: 400 + 250 = 650");
    EXPECT_EQ(ExplainBattleScoreTotal(asgeir),
              "worth 650 of cost 750: 650/750 x 100 = about 86.67, rounded to 86.7 %");
    EXPECT_EQ(ExplainWarBeltScoreTotal(asgeir),
              "victorious worth 300 + 188 = 488 of cost 750: 488/750 x 100 = about 65.07, "
              "rounded to 65.1 %");

    const PlayerRecord& orm = (*players)[1];
    EXPECT_EQ(ExplainWorthTotal(orm), "no units: worth 0");
    EXPECT_EQ(ExplainBattleScoreTotal(orm), "no score: the cost is 0");
    EXPECT_EQ(ExplainWarBeltScoreTotal(orm), "no score: the cost is 0");
}

TEST(ExplainArmyCell, ExplainsTheThreeRowsOfUnitsInUseAndTheTotals) {
    const auto players = TalliedPlayers(
        {{"Asgeir", "Attacker", {{"Huscarls", 500, {{6, kVictorious}, {4, kDead}}}}}});
    const PlayerRecord& asgeir = (*players)[0];
    EXPECT_EQ(kArmyRowCaptions[kWorthRow], "Worth");
    EXPECT_EQ(kArmyRowCaptions[kBattleScoreRow], "Battle-score");
    EXPECT_EQ(kArmyRowCaptions[kWarBeltScoreRow], "WarBelt-score");

    EXPECT_EQ(ExplainArmyCell(asgeir, kWorthRow, 1), ExplainWorth(asgeir.units[0]));
    EXPECT_EQ(ExplainArmyCell(asgeir, kBattleScoreRow, 1, ","),
              ExplainBattleScore(asgeir.units[0], ","));
    EXPECT_EQ(ExplainArmyCell(asgeir, kWarBeltScoreRow, 1), ExplainWarBeltScore(asgeir.units[0]));
    EXPECT_EQ(ExplainArmyCell(asgeir, kWorthRow, kTotalsColumn), ExplainWorthTotal(asgeir));
    EXPECT_EQ(ExplainArmyCell(asgeir, kWarBeltScoreRow, kTotalsColumn),
              ExplainWarBeltScoreTotal(asgeir));

    EXPECT_EQ(ExplainArmyCell(asgeir, kWorthRow - 1, 1), std::nullopt);  // "Costs"
    EXPECT_EQ(ExplainArmyCell(asgeir, kWorthRow, 2), std::nullopt);      // an unused slot
    EXPECT_EQ(ExplainArmyCell(asgeir, kWorthRow, 0), std::nullopt);      // the captions
    EXPECT_EQ(ExplainArmyCell((*players)[1], kWorthRow, kTotalsColumn), std::nullopt);
}

}  // namespace
}  // namespace skald::test
