#include "battle/fate_tally.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "test_players.h"

namespace skald {
namespace {

struct TallyCase {
    const char* name;
    std::vector<std::pair<int, std::string>> fates;  // how many soldier rows of each status
    int16_t initialCost;
    int16_t victorious, withdrew, routed, dead, captured;
    int16_t worth, victoriousWorth;
};

void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.name;
}

class ProcessDataUnit : public testing::TestWithParam<TallyCase> {};

TEST_P(ProcessDataUnit, CountsFatesAndRoundsWorthToEven) {
    const TallyCase& c = GetParam();
    auto players = std::make_unique<Players>();
    PlayerRecord& player = (*players)[0];
    player.name = "Ragnhild";
    UnitRecord& unit = player.units[0];
    test::FillUnit(unit, {"Huscarls", c.initialCost, c.fates});
    int rows = 0;
    for (const auto& fate : c.fates) rows += fate.first;

    ProcessData(*players);

    EXPECT_EQ(unit.victoriousCount, c.victorious);
    EXPECT_EQ(unit.withdrewCount, c.withdrew);
    EXPECT_EQ(unit.routedCount, c.routed);
    EXPECT_EQ(unit.deadCount, c.dead);
    EXPECT_EQ(unit.capturedCount, c.captured);
    EXPECT_EQ(unit.soldierCount, rows);
    EXPECT_EQ(unit.cost, c.initialCost);
    EXPECT_EQ(unit.worth, c.worth);
    EXPECT_EQ(unit.victoriousWorth, c.victoriousWorth);
    EXPECT_EQ(player.costTotal, c.initialCost);
    EXPECT_EQ(player.worthTotal, c.worth);
    EXPECT_EQ(player.victoriousWorthTotal, c.victoriousWorth);
}

// clang-format off
const TallyCase kTallyCases[] = {
    // survivors 8.5 rounds to the even 8: worth 8/10 of 500
    {"TenSoldiersHalfRoutedRoundsDown",
     {{6, "VICTORIOUS"}, {1, "WITHDREW"}, {3, "ROUTED"}}, 500,
     6, 1, 3, 0, 0, 400, 300},
    // survivors 3.5 rounds to 4; victorious worth 187.5 rounds to the even 188
    {"FourSoldiersHalfRoutedRoundsUp",
     {{3, "VICTORIOUS"}, {1, "ROUTED"}}, 250,
     3, 0, 1, 0, 0, 250, 188},
    {"SingleRoutedIsWorthNothing", {{1, "ROUTED"}}, 300, 0, 0, 1, 0, 0, 0, 0},
    {"FiveRoutedRoundToTwo", {{5, "ROUTED"}}, 100, 0, 0, 5, 0, 0, 40, 0},
    {"DeadAndCapturedCountForNothing",
     {{2, "VICTORIOUS"}, {1, "DEAD"}, {1, "CAPTURED"}}, 400,
     2, 0, 0, 1, 1, 200, 200},
    {"StatusWrittenOtherwiseCountsNowhere",
     {{1, "VICTORIOUS"}, {1, "victorious"}, {1, "ROUTED "}, {1, " DEAD"}, {1, "Withdrew"}, {1, ""}},
     600,
     1, 0, 0, 0, 0, 100, 100},
    {"NoSoldierRowsIsWorthNothing", {}, 500, 0, 0, 0, 0, 0, 0, 0},
    {"CostZero", {{3, "VICTORIOUS"}}, 0, 3, 0, 0, 0, 0, 0, 0},
    // The withdrew man counts in full: 2 + 1 + 1/2 = 3.5 rounds to 4 (without him 2.5 rounds
    // to 2, and counted half 3 rounds to 3).
    {"WithdrewTipsTheRoundingUp",
     {{2, "VICTORIOUS"}, {1, "WITHDREW"}, {1, "ROUTED"}}, 100,
     2, 1, 1, 0, 0, 100, 50},
    // Withdrew men alone: 3 of 4 home is 300 (counted half, 1.5 rounds to 2: 200).
    {"WithdrewCountsInFull", {{3, "WITHDREW"}, {1, "DEAD"}}, 400,
     0, 3, 0, 1, 0, 300, 0},
    // The quotient first: 7/10 is a little under 0.7, and x 45 gives 31.4999...: 31. The
    // product first would give 315/10 = 31.5, rounded to the even 32.
    {"QuotientBeforeProduct", {{7, "VICTORIOUS"}, {3, "DEAD"}}, 45,
     7, 0, 0, 3, 0, 31, 31},
    {"AllHomeIsWorthTheCost", {{60, "VICTORIOUS"}, {60, "WITHDREW"}}, 32767,
     60, 60, 0, 0, 0, 32767, 16384},  // 16383.5 rounds to the even 16384
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Units, ProcessDataUnit, testing::ValuesIn(kTallyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessData, SumsShownUnitsOfShownPlayersOnly) {
    auto players = std::make_unique<Players>();
    for (int p = 0; p < kPlayerSlots; ++p) {
        PlayerRecord& player = (*players)[p];
        player.name = p == 3 ? "" : "P" + std::to_string(p);  // slot 3 is not in use
        for (int u = 0; u < kUnitSlots; ++u) {
            const char* type = u == 5 ? "" : "Thegns";  // unit slot 5 is not in use
            test::FillUnit(player.units[u],
                           {type, 100, {{1, "VICTORIOUS"}, {2, "ROUTED"}, {1, "DEAD"}}});
        }
    }
    ProcessData(*players);

    // 15 units in slots 0 to 15 (slot 5 empty): survivors 2 of 4, victorious 1 of 4.
    const PlayerRecord& first = (*players)[0];
    EXPECT_EQ(first.costTotal, 1500);
    EXPECT_EQ(first.worthTotal, 750);
    EXPECT_EQ(first.victoriousWorthTotal, 375);
    EXPECT_EQ(first.units[0].routedCount, 2);
    EXPECT_EQ(first.units[5].victoriousCount, 0);  // an empty unit slot is not counted
    EXPECT_EQ(first.units[5].cost, 0);
    // Unit slot 16 is held but never tallied.
    EXPECT_EQ(first.units[16].victoriousCount, 0);
    EXPECT_EQ(first.units[16].worth, 0);
    EXPECT_EQ(first.units[16].cost, 0);
    // A player slot not in use and player slot 8 are never tallied.
    for (int p : {3, 8}) {
        const PlayerRecord& player = (*players)[p];
        EXPECT_EQ(player.costTotal, 0) << "slot " << p;
        EXPECT_EQ(player.units[0].victoriousCount, 0) << "slot " << p;
        EXPECT_EQ(player.units[0].cost, 0) << "slot " << p;
    }
    EXPECT_EQ((*players)[7].costTotal, 1500);
}

TEST(ProcessData, PlayerWhoseUnitsAreAllEmptyKeepsZeroTotals) {
    auto players = std::make_unique<Players>();
    (*players)[0].name = "Ulf";
    test::FillUnit((*players)[0].units[0], {"", 500, {{1, "VICTORIOUS"}}});  // not in use
    ProcessData(*players);
    EXPECT_EQ((*players)[0].costTotal, 0);
    EXPECT_EQ((*players)[0].worthTotal, 0);
    EXPECT_EQ((*players)[0].victoriousWorthTotal, 0);
}

}  // namespace
}  // namespace skald
