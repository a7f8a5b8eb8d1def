// The standings' texts as the standings window shows them: a player's row, a battle of the
// player, why a log is listed apart, and the footer of a cancelled read.
#include "season/standings_cells.h"

#include <gtest/gtest.h>

#include "standing_cells.h"
#include "standing_rows.h"

namespace skald {
namespace {

using Cells = std::vector<std::string>;

// Copies a row of cells into a vector, so that rows of different length, twelve cells for a player
// and ten for a battle, can be compared with one kind of list. The length N is deduced from the
// array.
template <std::size_t N>
Cells AsVector(const std::array<std::string, N>& cells) {
    return Cells(cells.begin(), cells.end());
}

TEST(StandingCells, FiguresAsTheArmyTableWritesThem) {
    const PlayerStanding asgeir = test::Row("[Wolf]Asgeir", 2, 1, 1, 2, 800, 550, 450);
    // The scores are 550 * 100 / 800 = 68.75 and 450 * 100 / 800 = 56.25, written with the decimal
    // sign passed in. The first and third cells, rank and rating, are empty because this row has
    // neither.
    EXPECT_EQ(AsVector(StandingCells(asgeir, ",")),
              (Cells{"", "[Wolf]Asgeir", "", "2", "1", "1", "2", "800", "550", "450", "68,8 %",
                     "56,2 %"}));  // 68.75 and 56.25 round to even
    // With a cost of 0 there is nothing to divide by, so both score cells stay empty instead of
    // showing 0 %.
    const PlayerStanding free = test::Row("Aki", 1, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(AsVector(StandingCells(free)),
              (Cells{"", "Aki", "", "1", "0", "1", "0", "0", "0", "0", "", ""}));
    PlayerStanding rated = asgeir;
    rated.rank = 3;
    rated.rating = Rating{25.0, 8.35};  // an ordinal of -0.05, shown without its sign
    EXPECT_EQ(AsVector(StandingCells(rated, ",")).front(), "3");
    EXPECT_EQ(AsVector(StandingCells(rated, ","))[kStandingsRatingColumn], "0,0");
    // The ordinal is the first number less three times the second: 30 - 3 * 2 = 24. Unlike a
    // score, a whole rating keeps its decimal.
    rated.rating = Rating{30.0, 2.0};
    EXPECT_EQ(AsVector(StandingCells(rated, ","))[kStandingsRatingColumn], "24,0");
    EXPECT_EQ(kStandingsHeadings[kStandingsNameColumn], "Player");
}

TEST(PlayerBattleCells, NameTheLogByItsFileAndTellTheOutcome) {
    PlayerBattle battle{"/logs/2004/internet_ford.log",
                        "02/02/04",
                        "20:00:00",
                        "Ford of the Avon",
                        "Attacker",
                        true,
                        500,
                        400,
                        300,
                        std::nullopt};
    // The score is the victorious worth over the cost, 300 * 100 / 500 = 60, not the worth of 400
    // over it. The folder is cut from the path.
    EXPECT_EQ(AsVector(PlayerBattleCells(battle)),
              (Cells{"internet_ford.log", "02/02/04", "20:00:00", "Ford of the Avon", "Attacker",
                     "yes", "500", "400", "300", "60 %"}));
    battle.won = false;
    battle.sums.cost = 0;
    const auto cells = PlayerBattleCells(battle);
    EXPECT_EQ(cells[5], "no");
    EXPECT_EQ(cells[9], "");
    EXPECT_EQ(kPlayerBattleHeadings[kPlayerBattleCostColumn], "Cost");
}

struct ProblemCase {
    const char* name;
    // The count at the end is separate from the list of warnings, because a status may keep fewer
    // warnings than the log had.
    LogStatus log;
    // Empty for a log read without warnings, which has nothing to tell.
    Cells lines;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class LogProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(LogProblem, TellsWhatWentWrongByFileName) {
    EXPECT_EQ(LogProblemLines(GetParam().log), GetParam().lines);
}

// The last case has 12 warnings and keeps 2, so the closing line says 12 - 2 = 10 more. OneWarning
// also checks the singular and a path with backslashes.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LogProblem,
    testing::Values(
        ProblemCase{"Read", {"d/internet_a.log", LogOutcome::Read, "", {}, 0}, {}},
        ProblemCase{"Failed",
                    {"d/internet_pipe.log", LogOutcome::Failed, "It is not a regular file", {}, 0},
                    {"internet_pipe.log: failed: It is not a regular file"}},
        ProblemCase{"OneWarning",
                    {"C:\\logs\\internet_b.log", LogOutcome::Warned, "", {{23, "Cut off."}}, 1},
                    {"internet_b.log: read with 1 warning", "line 23: Cut off."}},
        ProblemCase{
            "MoreThanListed",
            {"internet_c.log", LogOutcome::Warned, "", {{1, "A."}, {2, "B."}}, 12},
            {"internet_c.log: read with 12 warnings", "line 1: A.", "line 2: B.", "and 10 more"}}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(StoppedReadText, CountsTheLogsDoneOfAllListed) {
    // Logs with warnings are among those read, so the logs done are 9 read + 1 failed = 10; adding
    // the 1 with warnings would count it twice.
    EXPECT_EQ(StoppedReadText({9, 1, 1}, 200),
              "Stopped after 10 of 200 logs: 9 logs read, 1 with warnings, 1 failed");
    // Each noun follows its own number: "1 log" for the total, "0 logs" for those read.
    EXPECT_EQ(StoppedReadText({0, 0, 0}, 1),
              "Stopped after 0 of 1 log: 0 logs read, 0 with warnings, 0 failed");
    EXPECT_EQ(FolderFailureText("Permission denied"),
              "The folder cannot be listed: Permission denied");
}

}  // namespace
}  // namespace skald
