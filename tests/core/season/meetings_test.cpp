// Who met whom, over the six logs of the versus folder (Ulf as Ulfr once, through the
// aliases): the battles in date order with their players, two players' record, and a
// player's rivals and partners, counted by hand.
#include "season/meetings.h"

#include <gtest/gtest.h>

#include "read/battle_log_folder.h"
#include "season/rivals_partners.h"
#include "season/standings.h"
#include "season/versus_record.h"

namespace skald {
namespace {

const std::string kVersus = std::string(SKALD_FIXTURES) + "/core/versus";

Standings VersusSeason() {
    Standings standings(ReadAliasFile(AliasFileOf(kVersus)).aliases);
    for (const std::string& log : BattleLogsInFolder(kVersus).paths) standings.AddLogFile(log);
    return standings;
}

TEST(Meetings, EachBattleInDateOrderWithItsPlayersAfterTheAliases) {
    const Standings season = VersusSeason();
    const std::vector<Meeting> meetings = season.Meetings();
    ASSERT_EQ(meetings.size(), 6u);
    EXPECT_EQ(meetings[1].battleName, "Spring Raid");  // internet_v3.log, a day before v2
    EXPECT_EQ(meetings[2].battleName, "Offa's Dyke");
    ASSERT_NE(meetings[2].Find("Ulf"), nullptr);
    EXPECT_TRUE(meetings[2].Find("Ulf")->attacker);
    EXPECT_EQ(meetings[2].Find("Ulfr"), nullptr);
    EXPECT_EQ(meetings[2].Find("Ulf")->sums.WarBeltScore(), 20.0);
    const Participant* neutral = meetings[5].Find("Bjorn");
    ASSERT_NE(neutral, nullptr);
    EXPECT_FALSE(neutral->OnOneSide());
}

TEST(Meetings, VersusCountsAgainstAndBesideFromEachSide) {
    const Standings season = VersusSeason();
    const std::vector<Meeting> meetings = season.Meetings();
    const VersusRecord ulf = VersusOf(meetings, "Ulf", "Bjorn");
    EXPECT_EQ(ulf.against, 3);
    EXPECT_EQ(ulf.wonAgainst, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(ulf.together, 2);
    EXPECT_EQ(ulf.wonTogether, 1);
    ASSERT_EQ(ulf.battles.size(), 5u);
    EXPECT_EQ(ulf.battles[1].relation, Relation::Together);
    EXPECT_EQ(ulf.battles[3].won, (std::array<bool, 2>{false, false}));  // a draw

    EXPECT_EQ(VersusOf(meetings, "Ulf", "Ulf").battles.size(), 0u);
    EXPECT_EQ(VersusOf(meetings, "Sif", "Bjorn").against, 2);  // not in the sixth
}

TEST(Meetings, RivalsAndPartnersMetMostFirst) {
    const Standings season = VersusSeason();
    const std::vector<Meeting> meetings = season.Meetings();
    const std::vector<Acquaintance> ulf = RivalsAndPartnersOf(meetings, "Ulf", 10);
    ASSERT_EQ(ulf.size(), 2u);
    EXPECT_EQ(ulf[0], (Acquaintance{"Bjorn", 3, 1, 1, 2, 1}));
    // Sif: against in Spring Raid (won), Kennet Ford (lost) and Wantage (won).
    EXPECT_EQ(ulf[1], (Acquaintance{"Sif", 3, 2, 1, 0, 0}));
    EXPECT_EQ(RivalsAndPartnersOf(meetings, "Ulf", 1).size(), 1u);
    EXPECT_TRUE(RivalsAndPartnersOf(meetings, "Nobody", 10).empty());
}

}  // namespace
}  // namespace skald
