/*
 * Checks the text table that shows one player's army, with captions in column 0, unit slots 0 to
 * 15 in columns 1 to 16 and the sums in the totals column. The tests fill a Players object with
 * units whose worth is already tallied, build the table for one player slot and read the cells
 * back by row and column. Scores are worth and victorious worth as a percentage of cost, and are
 * left empty where the cost is zero. The same table can be built afresh or into an existing
 * object, and both ways must agree. The last test covers the path of a unit's picture, which is
 * made from the unit's type.
 */
#include "battle/army_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test_players.h"

namespace skald {
namespace {

using test::SetTalliedUnit;

// Cells are stored row first, so this gathers one cell from each row; the result lists a unit's
// values from the name down to the second score.
std::vector<std::string> Column(const ArmyTable& table, int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < kArmyRows; ++row) cells.push_back(table.cells[row][column]);
    return cells;
}

// The totals column leaves honour, armour and weapon empty. Its scores are taken from the summed
// costs and worths, not averaged over the units: the average of 80, 100 and 33.3 would be 71.1 %,
// while 680 of 840 gives 81 %.
TEST(BuildArmyTable, DrawsEachUnitAndTheTotals) {
    auto players = std::make_unique<Players>();
    PlayerRecord& player = (*players)[2];
    player.name = "Ragnhild";
    // The last four numbers are the soldier count, cost, worth and victorious worth. Here 400 of
    // 500 gives the 80 % and 300 of 500 the 60 % expected below.
    UnitRecord& huscarls = SetTalliedUnit(player, 0, "Huscarls", 10, 500, 400, 300);
    huscarls.honour = 2;
    huscarls.armour = 1;
    huscarls.weapon = 0;
    huscarls.kills = 4;
    huscarls.victoriousCount = 6;
    huscarls.withdrewCount = 1;
    huscarls.routedCount = 3;
    // 188 of 250 is exactly 75.2 %, which shows the one decimal; the full 250 of 250 is written
    // "100 %", without a decimal.
    UnitRecord& archers = SetTalliedUnit(player, 1, "Archers", 4, 250, 250, 188);
    archers.honour = 5;
    archers.kills = 1;
    archers.victoriousCount = 3;
    archers.routedCount = 1;
    // A worth of zero with a cost above zero is still a score, written "0 %". An empty cell is
    // kept for units that have no cost to divide by.
    UnitRecord& thegns = SetTalliedUnit(player, 2, "Thegns", 3, 90, 30, 0);
    thegns.capturedCount = 1;
    thegns.deadCount = 2;
    thegns.friendlyKills = 1;
    // Another player's units are not drawn.
    (*players)[0].name = "Eirik";
    SetTalliedUnit((*players)[0], 5, "Ghosts", 1, 1, 1, 1);

    const ArmyTable table = BuildArmyTable(*players, 2);

    EXPECT_TRUE(table.playerDrawn);
    EXPECT_EQ(Column(table, 0),
              std::vector<std::string>(kArmyRowCaptions.begin(), kArmyRowCaptions.end()));
    EXPECT_EQ(Column(table, 1),
              (std::vector<std::string>{"Huscarls", "10", "2", "1", "0", "4", "0", "6", "3", "0",
                                        "0", "500", "400", "80 %", "60 %"}));
    EXPECT_EQ(Column(table, 2),
              (std::vector<std::string>{"Archers", "4", "5", "0", "0", "1", "0", "3", "1", "0", "0",
                                        "250", "250", "100 %", "75.2 %"}));
    EXPECT_EQ(Column(table, 3),
              (std::vector<std::string>{"Thegns", "3", "0", "0", "0", "0", "1", "0", "0", "1", "2",
                                        "90", "30", "33.3 %", "0 %"}));
    // sums: worth 680 of 840 is 80.95..., victorious worth 488 of 840 is 58.09...
    EXPECT_EQ(Column(table, kTotalsColumn),
              (std::vector<std::string>{"", "17", "", "", "", "5", "1", "9", "4", "1", "2", "840",
                                        "680", "81 %", "58.1 %"}));
    // Strings made by size alone are empty, so this stands for a column in which no row was
    // written.
    const std::vector<std::string> empty(kArmyRows);
    for (int column = 4; column <= 16; ++column)
        EXPECT_EQ(Column(table, column), empty) << "column " << column;

    // Pictures are counted from unit slot 0 while column 0 holds the captions, so picture u
    // belongs to column u + 1.
    for (int u = 0; u < kShownUnits; ++u) EXPECT_EQ(table.pictures[u].shown, u < 3) << u;
    EXPECT_EQ(table.pictures[1].unitType, "Archers");
}

TEST(BuildArmyTable, AnEmptySlotDrawsZeroTotalsAndNoScores) {
    auto players = std::make_unique<Players>();
    (*players)[0].name = "Eirik";
    SetTalliedUnit((*players)[0], 0, "Huscarls", 10, 500, 400, 300);
    // Slot 1 has no player, while slot 8 gets a name and a unit on its turn. That unit equals the
    // one in slot 0, so drawing it by mistake would show a cost of 500 and 80 % instead of zeros.
    for (int slot : {1, 8}) {  // slot 8 is never drawn, even in use
        if (slot == 8) {
            (*players)[8].name = "Ninth";
            SetTalliedUnit((*players)[8], 0, "Huscarls", 10, 500, 400, 300);
        }
        const ArmyTable table = BuildArmyTable(*players, slot);
        EXPECT_FALSE(table.playerDrawn);
        EXPECT_EQ(Column(table, kTotalsColumn),
                  (std::vector<std::string>{"", "0", "", "", "", "0", "0", "0", "0", "0", "0", "0",
                                            "0", "", ""}))
            << "slot " << slot;
        // The unit columns stay blank although the totals column shows zeros, so a slot without an
        // army does not look like an army of empty units.
        const std::vector<std::string> empty(kArmyRows);
        for (int column = 1; column <= 16; ++column) EXPECT_EQ(Column(table, column), empty);
        for (const UnitPicture& picture : table.pictures) EXPECT_FALSE(picture.shown);
    }
}

TEST(BuildArmyTable, AUnitOfCostZeroLeavesItsScoresEmptyAndTheNextUnitsAreDrawn) {
    auto players = std::make_unique<Players>();
    PlayerRecord& player = (*players)[0];
    player.name = "Ulf";
    SetTalliedUnit(player, 0, "Huscarls", 10, 500, 400, 300);
    // Its 20 men count towards the unit size, but with nothing to divide by it can have no
    // percentage.
    SetTalliedUnit(player, 1, "Peasants", 20, 0, 0, 0);
    // The gap at slot 2 must stay a gap: slot 3 is drawn in column 4 and is not moved up to column
    // 3.
    SetTalliedUnit(player, 3, "Archers", 4, 250, 250, 188);  // slot 2 is not in use

    const ArmyTable table = BuildArmyTable(*players, 0);

    // Cost and worth are written as "0" because the unit exists; its two score cells alone are
    // blank.
    EXPECT_EQ(table.cells[kCostsRow][2], "0");
    EXPECT_EQ(table.cells[kWorthRow][2], "0");
    EXPECT_EQ(table.cells[kBattleScoreRow][2], "");
    EXPECT_EQ(table.cells[kWarBeltScoreRow][2], "");
    EXPECT_EQ(Column(table, 3), std::vector<std::string>(kArmyRows));
    EXPECT_FALSE(table.pictures[2].shown);
    EXPECT_EQ(table.cells[kUnitNameRow][4], "Archers");
    EXPECT_EQ(table.cells[kBattleScoreRow][4], "100 %");
    EXPECT_EQ(table.cells[kWarBeltScoreRow][4], "75.2 %");
    EXPECT_TRUE(table.pictures[3].shown);
    // 10 + 20 + 4 men, with the unit of cost zero included.
    EXPECT_EQ(table.cells[kUnitSizeRow][kTotalsColumn], "34");
    EXPECT_EQ(table.cells[kCostsRow][kTotalsColumn], "750");
    EXPECT_EQ(table.cells[kBattleScoreRow][kTotalsColumn], "86.7 %");   // 650 of 750
    EXPECT_EQ(table.cells[kWarBeltScoreRow][kTotalsColumn], "65.1 %");  // 488 of 750
}

TEST(BuildArmyTable, SumsGoBeyondSixteenBits) {
    auto players = std::make_unique<Players>();
    PlayerRecord& player = (*players)[0];
    player.name = "Ulf";
    for (int u = 0; u < kUnitSlots; ++u) {  // slot 16 is held but not drawn
        // A cost of 30000 fits a signed 16-bit number, whose limit is 32767, but two of them no
        // longer do. The sums therefore need a wider type than the values they are made from.
        UnitRecord& unit = SetTalliedUnit(player, u, "Huscarls", 120, 30000, 15000, 7500);
        unit.kills = 3000;
        unit.victoriousCount = 60;
    }
    const ArmyTable table = BuildArmyTable(*players, 0);
    // 16 units of 120 men. Counting the held slot 16 as well would give 2040, and a cost of 510000
    // instead of 480000.
    EXPECT_EQ(table.cells[kUnitSizeRow][kTotalsColumn], "1920");
    EXPECT_EQ(table.cells[kKillsRow][kTotalsColumn], "48000");
    EXPECT_EQ(table.cells[kCostsRow][kTotalsColumn], "480000");
    EXPECT_EQ(table.cells[kWorthRow][kTotalsColumn], "240000");
    EXPECT_EQ(table.cells[kBattleScoreRow][kTotalsColumn], "50 %");
    EXPECT_EQ(table.cells[kWarBeltScoreRow][kTotalsColumn], "25 %");
    // Column 16 shows unit slot 15, the last one drawn.
    EXPECT_EQ(table.cells[kUnitNameRow][16], "Huscarls");
}

TEST(BuildArmyTable, UnitNamesAreDecodedFromWindows1252) {
    auto players = std::make_unique<Players>();
    PlayerRecord& player = (*players)[0];
    player.name = "Ulf";
    SetTalliedUnit(player, 0, "Sk\xE6rings", 2, 100, 50, 50);
    SetTalliedUnit(player, 1, "J\xF3msv\xEDkingar", 2, 100, 50, 50);
    const ArmyTable table = BuildArmyTable(*players, 0, ",");
    EXPECT_EQ(table.cells[kUnitNameRow][1], "Sk\u00E6rings");
    EXPECT_EQ(table.pictures[0].unitType, "Sk\u00E6rings");
    EXPECT_EQ(table.cells[kUnitNameRow][2], "J\u00F3msv\u00EDkingar");
    EXPECT_EQ(table.pictures[1].unitType, "J\u00F3msv\u00EDkingar");
    EXPECT_EQ(table.cells[kBattleScoreRow][1], "50 %");
}

TEST(BuildArmyTable, ScoresUseTheGivenDecimalSeparator) {
    auto players = std::make_unique<Players>();
    (*players)[0].name = "Ulf";
    // With a single unit the sums equal its own values, so the unit and the totals must show the
    // same 75.2, both with the comma.
    SetTalliedUnit((*players)[0], 0, "Archers", 4, 250, 250, 188);
    const ArmyTable table = BuildArmyTable(*players, 0, ",");
    EXPECT_EQ(table.cells[kWarBeltScoreRow][1], "75,2 %");
    EXPECT_EQ(table.cells[kWarBeltScoreRow][kTotalsColumn], "75,2 %");
}

// Everything a table holds, for comparing a table made in place with one made afresh.
void ExpectSameTable(const ArmyTable& made, const ArmyTable& fresh, const std::string& step) {
    EXPECT_EQ(made.playerDrawn, fresh.playerDrawn) << step;
    // The numeric scores are compared beside the cell texts, since a stale number could remain
    // behind a cell that was rewritten correctly.
    for (int column = 0; column < kArmyColumns; ++column) {
        EXPECT_EQ(Column(made, column), Column(fresh, column)) << step << ", column " << column;
        EXPECT_EQ(made.battleScores[column], fresh.battleScores[column]) << step;
        EXPECT_EQ(made.warBeltScores[column], fresh.warBeltScores[column]) << step;
    }
    for (int u = 0; u < kShownUnits; ++u) {
        EXPECT_EQ(made.pictures[u].shown, fresh.pictures[u].shown) << step << ", unit " << u;
        EXPECT_EQ(made.pictures[u].unitType, fresh.pictures[u].unitType) << step << ", unit " << u;
    }
}

// One table made again and again in place, as a batch of logs makes it: a large army, a
// small one in other unit slots, an empty slot, an empty slot again and a large army once
// more each leave exactly what a fresh table holds, with no cell of the one before.
TEST(BuildArmyTableInto, LeavesWhatAFreshTableHoldsWhateverItHeldBefore) {
    auto large = std::make_unique<Players>();
    (*large)[3].name = "Ragnhild";
    for (int u = 0; u < kShownUnits; ++u)
        SetTalliedUnit((*large)[3], u, "Unit with a long name " + std::to_string(u), 10, 500, 400,
                       300);
    auto small = std::make_unique<Players>();
    (*small)[3].name = "Eirik";
    // Slots 2 and 9 fill columns 3 and 10, so the other unit columns left by the large army have
    // to be emptied. Its 30 of 90 also gives a score with a decimal, which shows the separator of
    // this step.
    SetTalliedUnit((*small)[3], 2, "Thegns", 3, 90, 30, 0);
    SetTalliedUnit((*small)[3], 9, "Kerns", 4, 0, 0, 0);  // cost 0: no scores
    struct Step {
        const char* name;
        const Players* players;
        int slot;
        const char* separator;
    };
    // The order matters, as each step meets what the one before it left behind: many units before
    // few, units before none, and none before many.
    const Step steps[] = {
        {"large army", large.get(), 3, "."},       {"small army", small.get(), 3, ","},
        {"empty slot", small.get(), 0, "."},       {"empty slot again", large.get(), 1, ","},
        {"large army again", large.get(), 3, ","}, {"slot never drawn", large.get(), 8, "."},
    };
    // Declared outside the loop on purpose: a new table for each step would have nothing left over
    // and the test would prove nothing.
    ArmyTable table;
    for (const Step& step : steps) {
        BuildArmyTableInto(table, *step.players, step.slot, step.separator);
        ExpectSameTable(table, BuildArmyTable(*step.players, step.slot, step.separator), step.name);
    }
}

TEST(UnitPicturePath, StaysInsideTheUnitPictureFolder) {
    struct Case {
        std::string_view unitType;
        std::optional<std::string> path;
    };
    // A dot inside a name is allowed, as in "St. Olaf's Guard", but either kind of slash, a drive
    // colon, a bare "..", a zero byte or an empty type gives no path at all. The string with the
    // zero byte needs its length of 3, because a plain literal would end at "a".
    const Case cases[] = {
        {"ok", "unitbmp/ok.bmp"},
        {"Frankish Knights", "unitbmp/Frankish Knights.bmp"},
        {"Sk\u00E6rings", "unitbmp/Sk\u00E6rings.bmp"},
        {"St. Olaf's Guard", "unitbmp/St. Olaf's Guard.bmp"},
        {"../x", std::nullopt},
        {"..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:\\x", std::nullopt},
        {"C:x", std::nullopt},
        {"\\\\server\\share", std::nullopt},
        {"a/../../b", std::nullopt},
        {"a/b", std::nullopt},
        {std::string_view("a\0b", 3), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitPicturePath(c.unitType), c.path) << c.unitType;
}

}  // namespace
}  // namespace skald
