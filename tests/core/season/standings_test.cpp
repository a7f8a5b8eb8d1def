// Standings across battles: one row per player name, the winning side, the sums and scores,
// the order, and every log accounted for.
#include "season/standings.h"

#include <gtest/gtest.h>

#include <ostream>

#include "standing_rows.h"
#include "test_players.h"

namespace skald {

void PrintTo(const PlayerStanding& p, std::ostream* os);

namespace test {
namespace {

const std::string kFolder = std::string(SKALD_FIXTURES) + "/core/standings/";

struct SideCase {
    std::string victoryFor, stance;
    bool won;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << '"' << c.victoryFor << "\" for a \"" << c.stance << '"';
}

class WinningSide : public testing::TestWithParam<SideCase> {};

TEST_P(WinningSide, IsTheSideVictoryForNames) {
    BattleSummary summary;
    summary.victoryFor = GetParam().victoryFor;
    PlayerRecord player;
    player.name = "Ulf";
    player.stance = GetParam().stance;
    EXPECT_EQ(OnWinningSide(summary, player), GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Sides, WinningSide,
                         testing::Values(SideCase{"Attackers", "Attacker", true},
                                         SideCase{"Attackers", "Defender", false},
                                         SideCase{"Defenders", "Defender", true},
                                         SideCase{"Defenders", "Attacker", false},
                                         SideCase{"Attackers", "Neutral", false},
                                         SideCase{"", "Attacker", false},
                                         SideCase{"Draw", "Defender", false},
                                         SideCase{"attackers", "Attacker", false},
                                         SideCase{"Attackers", "attacker", false}));

// Three logs and a damaged one in the folder, and one that is not there: Asgeir and Bjorn
// fight on both sides, Sigrid's second battle is cut off inside a soldier table, Orm is
// neither attacker nor defender.
TEST(Standings, SumEachNameOverTheLogsReadAndListTheOthers) {
    Standings standings;
    for (const char* name : {"internet_ford.log", "Internet_Dyke.LOG", "internet_raid.log",
                             "internet_damaged.log", "internet_lost.log"})
        standings.AddLogFile(kFolder + name);

    const std::vector<PlayerStanding> table = standings.Table();
    // By rating: Asgeir won both his battles, Bjorn lost both; Orm, neither attacker nor
    // defender, was never rated.
    const std::vector<PlayerStanding> expected = {
        Row("[Wolf]Asgeir", 2, 1, 1, 2, 800, 550, 450),
        Row("Sigrid", 2, 2, 0, 1, 400, 300, 200),
        Row("Ulf", 1, 0, 1, 0, 100, 0, 0),
        Row("Bjorn", 2, 1, 1, 0, 350, 290, 188),
        Row("Orm", 1, 0, 0, 0, 50, 50, 50),
    };
    EXPECT_EQ(Figures(table), expected);
    EXPECT_EQ(table[4].rating, std::nullopt);
    EXPECT_DOUBLE_EQ(*table[0].sums.BattleScore(), 68.75);
    EXPECT_DOUBLE_EQ(*table[0].sums.WarBeltScore(), 56.25);

    const std::vector<LogStatus>& logs = standings.Logs();
    ASSERT_EQ(logs.size(), 5u);
    EXPECT_EQ(logs[0].outcome, LogOutcome::Read);
    EXPECT_EQ(logs[3].file, kFolder + "internet_damaged.log");
    EXPECT_EQ(logs[3].outcome, LogOutcome::Warned);
    EXPECT_EQ(logs[3].warningCount, 1u);
    ASSERT_EQ(logs[3].firstWarnings.size(), 1u);
    EXPECT_EQ(logs[3].firstWarnings[0].line, 23);
    EXPECT_EQ(logs[4].outcome, LogOutcome::Failed);
    EXPECT_EQ(logs[4].reason, "No such file or directory");
    EXPECT_EQ(standings.Counts().read, 4);
    EXPECT_EQ(standings.Counts().withWarnings, 1);
    EXPECT_EQ(standings.Counts().failed, 1);
}

BattleRecords Battle(std::string victoryFor, std::initializer_list<PlayerSpec> players) {
    BattleRecords records;
    records.summary.victoryFor = std::move(victoryFor);
    records.players = TalliedPlayers(players);
    return records;
}

// Equal scores go by name; a name is its decoded text, so two spellings of one name in
// Windows-1252 bytes are one row; a player who never had a cost has no score and comes last.
// Battles without a date are not rated: the players go by score alone.
TEST(Standings, UnratedPlayersSortByWarBeltScoreThenName) {
    const UnitSpec half{"Huscarls", 100, {{1, kVictorious}, {1, kDead}}};
    const UnitSpec free{"Levy", 0, {{1, kVictorious}}};
    Standings standings;
    standings.AddBattle("a.log",
                        Battle("Attackers", {{"Ulf", "Attacker", {half}},
                                             {"\xC6thelred", "Defender", {half}},
                                             {"Aki", "Defender", {free}}}),
                        {});
    standings.AddBattle(
        "b.log",
        Battle("Defenders", {{"Bo", "Attacker", {half}}, {"\xC6thelred", "Defender", {half}}}), {});

    const std::vector<PlayerStanding> table = standings.Table();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].name, "Bo");
    EXPECT_EQ(table[1].name, "Ulf");
    EXPECT_EQ(table[2].name, "\u00c6thelred");  // after the ASCII names
    EXPECT_EQ(table[2].battles, 2);
    EXPECT_EQ(table[2].won, 1);
    EXPECT_EQ(table[3].name, "Aki");
    EXPECT_EQ(table[3].sums.WarBeltScore(), std::nullopt);
    EXPECT_EQ(table[3].sums.BattleScore(), std::nullopt);
}

TEST(Standings, KeepTheFirstWarningsOfALogAndCountThemAll) {
    std::vector<ReadWarning> warnings;
    for (int line = 1; line <= 5; ++line) warnings.push_back({line, "odd"});
    Standings standings;
    standings.AddBattle("odd.log", Battle("Attackers", {}), warnings);
    const LogStatus& log = standings.Logs().at(0);
    EXPECT_EQ(log.outcome, LogOutcome::Warned);
    EXPECT_EQ(log.warningCount, 5u);
    ASSERT_EQ(log.firstWarnings.size(), Standings::kFirstWarnings);
    EXPECT_EQ(log.firstWarnings.back().line, 3);
    EXPECT_TRUE(standings.Table().empty());
}

TEST(LogCountsText, CountsTheLogs) {
    EXPECT_EQ(LogCountsText({1, 0, 0}), "1 log read, 0 with warnings, 0 failed");
    EXPECT_EQ(LogCountsText({4, 1, 2}), "4 logs read, 1 with warnings, 2 failed");
}

}  // namespace
}  // namespace test

void PrintTo(const PlayerStanding& p, std::ostream* os) {
    *os << p.name << ": " << p.battles << " battles, " << p.asAttacker << " A, " << p.asDefender
        << " D, " << p.won << " won, cost " << p.sums.cost << ", worth " << p.sums.worth
        << ", victorious worth " << p.sums.victoriousWorth;
}

}  // namespace skald
