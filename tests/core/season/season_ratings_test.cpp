// The season's order, which battles are rated and with which teams, and the ratings and
// ranks the standings give from them.
#include "season/season_ratings.h"

#include <gtest/gtest.h>

#include "season/battle_order.h"
#include "season/rated_battle.h"
#include "season/standings.h"

namespace skald::test {
namespace {

// Follows a season from the dates of its battles to the ranks of its players. OrderOf makes the
// key that EarlierBattle compares, and RatedBattleOf takes the two teams from a log or turns the
// log down. SeasonRatings then rates the battles in that order, the ratings after one battle going
// into the next, and Standings ranks the players by the result. The digests are built in memory by
// Army and Log, so no log is read.
TEST(BattleOrder, ByCalendarDateThenTimeThenFileNameUndatedLast) {
    // Each one earlier than the next.
    const BattleOrder ordered[] = {
        OrderOf("31/12/70", "23:00:00", "z/internet_9.log"),  // 1970
        OrderOf("01/01/99", "10:00:00", "internet_1.log"),
        OrderOf("01/01/00", "09:00:00", "internet_1.log"),  // 2000
        OrderOf(" 01/01/00", "10:00:00 ", "b/internet_1.log"),
        OrderOf("01/01/00", "10:00:00", "a/internet_2.log"),  // the file name, not the folder
        OrderOf("29/02/04", "00:00:00", "internet_1.log"),
        OrderOf("31/12/69", "00:00:00", "internet_1.log"),  // 2069
        OrderOf("30/02/04", "00:00:00", "internet_0.log"),  // no such day: undated
        OrderOf("", "00:00:01", "internet_0.log"),
    };
    // Each neighbouring pair is compared both ways, so two keys that counted as equal would fail
    // too. Two-digit years from 70 on belong to the 1900s and those up to 69 to the 2000s, which
    // is why 31/12/70 opens the list and 31/12/69 closes its dated part.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_TRUE(EarlierBattle(ordered[i], ordered[i + 1])) << i;
        EXPECT_FALSE(EarlierBattle(ordered[i + 1], ordered[i])) << i;
    }
    // Element 7 is 30 February: a date that can be split into numbers but is not in the calendar
    // counts as none.
    EXPECT_FALSE(ordered[7].Dated());
}

// The side flags follow from the exact stance text, so "Neutral" leaves both false.
ArmyDigest Army(std::string name, std::string stance) {
    ArmyDigest army;
    army.name = std::move(name);
    army.stance = std::move(stance);
    army.attacker = army.stance == "Attacker";
    army.defender = army.stance == "Defender";
    return army;
}

// The default date is a real day, so a battle is left unrated for its date only where a case
// passes another one.
LogDigest Log(std::string victoryFor, std::vector<ArmyDigest> armies,
              std::string date = "02/02/04") {
    LogDigest log;
    log.file = "internet_1.log";
    log.date = std::move(date);
    log.time = "20:00:00";
    log.victoryFor = std::move(victoryFor);
    log.armies = std::move(armies);
    return log;
}

// Stands in for the alias table: Ulfr counts as Ulf and the other names as themselves. The result
// runs parallel to log.armies, one name per army in the same order.
std::vector<std::string> Names(const LogDigest& log) {
    std::vector<std::string> names;
    for (const ArmyDigest& army : log.armies)
        names.push_back(army.name == "Ulfr" ? "Ulf" : army.name);
    return names;
}

// An empty rated means that the battle must not be rated at all.
struct EligibilityCase {
    const char* name;
    LogDigest log;
    std::optional<RatedBattle> rated;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EligibilityCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const EligibilityCase& c, std::ostream* os) {
    *os << c.name;
}

class RatedBattleOfLog : public testing::TestWithParam<EligibilityCase> {};

TEST_P(RatedBattleOfLog, HasTheTeamsWinnersFirst) {
    EXPECT_EQ(RatedBattleOf(GetParam().log, Names(GetParam().log)), GetParam().rated);
}

// Shared by the cases that differ only in the winner or the date.
const std::vector<ArmyDigest> kDuel = {Army("Ulf", "Attacker"), Army("Bo", "Defender")};

// The last two cases turn on the aliases. Ulfr as a defender becomes Ulf, who also attacks, so one
// player would face himself and the battle is not rated. With Ulf and Ulfr both attacking, the
// losing team holds Ulf once; Aki is neutral and in no team, which leaves Bo and Sif against Ulf.
INSTANTIATE_TEST_SUITE_P(
    Battles, RatedBattleOfLog,
    testing::Values(
        EligibilityCase{"attackers_won", Log("Attackers", kDuel), RatedBattle{{"Ulf"}, {"Bo"}}},
        EligibilityCase{"defenders_won", Log("Defenders", kDuel), RatedBattle{{"Bo"}, {"Ulf"}}},
        EligibilityCase{"a_draw", Log("Draw", kDuel), std::nullopt},
        EligibilityCase{"no_winner", Log("", kDuel), std::nullopt},
        EligibilityCase{"winner_in_other_case", Log("attackers", kDuel), std::nullopt},
        EligibilityCase{"no_calendar_date", Log("Attackers", kDuel, "31/02/04"), std::nullopt},
        EligibilityCase{"no_date", Log("Attackers", kDuel, ""), std::nullopt},
        EligibilityCase{"one_side_only",
                        Log("Attackers", {Army("Ulf", "Attacker"), Army("Bo", "Attacker")}),
                        std::nullopt},
        EligibilityCase{"the_other_side_neutral",
                        Log("Attackers", {Army("Ulf", "Attacker"), Army("Bo", "Neutral")}),
                        std::nullopt},
        EligibilityCase{"a_name_on_both_sides_after_the_aliases",
                        Log("Attackers", {Army("Ulf", "Attacker"), Army("Bo", "Defender"),
                                          Army("Ulfr", "Defender")}),
                        std::nullopt},
        EligibilityCase{"a_name_twice_on_one_side_once_in_its_team",
                        Log("Defenders", {Army("Ulf", "Attacker"), Army("Bo", "Defender"),
                                          Army("Aki", "Neutral"), Army("Ulfr", "Attacker"),
                                          Army("Sif", "Defender")}),
                        RatedBattle{{"Bo", "Sif"}, {"Ulf"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeasonRatings, RateInTheSeasonsOrderWhateverTheOrderGiven) {
    const SeasonBattle first{0, OrderOf("01/02/04", "10:00:00", "a.log"), {{"Ulf"}, {"Bo"}}};
    const SeasonBattle second{
        1, OrderOf("02/02/04", "10:00:00", "b.log"), {{"Bo"}, {"Ulf", "Aki"}}};
    // The same two battles in either order of input must rate alike, since their dates decide
    // which comes first.
    const SeasonRatings forward({first, second}), backward({second, first});
    for (const char* name : {"Ulf", "Bo", "Aki"}) EXPECT_EQ(forward.Of(name), backward.Of(name));

    // The expected ratings, worked out by hand with the winners first. In the first match Ulf is
    // one[0][0] and Bo one[1][0]. In the second Bo wins with the rating he has from the first,
    // against Ulf with his own and Aki with a fresh one.
    const std::vector<RatedTeam> one = RateMatch({{Rating{}}, {Rating{}}});
    const std::vector<RatedTeam> two = RateMatch({{one[1][0]}, {one[0][0], Rating{}}});
    EXPECT_EQ(forward.Of("Bo"), two[0][0]);
    EXPECT_EQ(forward.Of("Ulf"), two[1][0]);
    EXPECT_EQ(forward.Of("Aki"), two[1][1]);
    EXPECT_EQ(forward.Of("Sif"), std::nullopt);

    ASSERT_EQ(forward.StepsOf("Ulf").size(), 2u);
    EXPECT_EQ(forward.StepsOf("Ulf")[0].battle, 0u);
    // This is Ulf's rating straight after battle 0, not his latest, which is two[1][0].
    EXPECT_EQ(forward.After("Ulf", 0), one[0][0]);
    // Aki did not fight in battle 0, so there is no rating after it, although battle 1 gives him
    // one.
    EXPECT_EQ(forward.After("Aki", 0), std::nullopt);
}

TEST(SeasonRatings, StandingsRankByOrdinalAndTheUnratedComeLast) {
    Standings standings;
    LogDigest won = Log("Attackers", kDuel);
    for (ArmyDigest& army : won.armies) army.cost = 100;
    standings.Add(won);
    // A draw is not rated, so Aki and Sif are in the table without a rating. Aki's 100 over a cost
    // of 100 puts him before Sif, who has no cost and so no score.
    LogDigest draw = Log("Draw", {Army("Aki", "Attacker"), Army("Sif", "Defender")});
    draw.armies[0].cost = 100;
    draw.armies[0].victoriousWorth = 100;
    standings.Add(draw);

    const std::vector<PlayerStanding> table = standings.Table();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].name, "Ulf");
    EXPECT_EQ(table[0].rank, 1);
    EXPECT_GT(table[0].rating->Ordinal(), table[1].rating->Ordinal());
    EXPECT_EQ(table[1].name, "Bo");
    EXPECT_EQ(table[1].rank, 2);
    EXPECT_EQ(table[2].name, "Aki");  // a score of 100 %, but never rated
    EXPECT_EQ(table[2].rating, std::nullopt);
    // Rank 0 marks a player without a rating; the ranks of rated players start at 1.
    EXPECT_EQ(table[2].rank, 0);
    EXPECT_EQ(table[3].name, "Sif");

    const std::vector<PlayerBattle> ulf = standings.BattlesOf("Ulf");
    ASSERT_EQ(ulf.size(), 1u);
    // Ulf fought once, so the rating shown with that battle is also his current one.
    EXPECT_EQ(ulf[0].rating, table[0].rating);
    EXPECT_EQ(standings.BattlesOf("Aki")[0].rating, std::nullopt);
}

// Ulf and Aki win together from equal starting ratings, so their ordinals stay equal and the name
// decides who is listed first. They share rank 1 and Bo gets 3, not 2: a rank is one more than the
// number of players ahead.
TEST(SeasonRatings, PlayersOfEqualOrdinalShareARank) {
    Standings standings;
    standings.Add(Log("Attackers",
                      {Army("Ulf", "Attacker"), Army("Aki", "Attacker"), Army("Bo", "Defender")}));
    const std::vector<PlayerStanding> table = standings.Table();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].name, "Aki");
    EXPECT_EQ(table[1].name, "Ulf");
    EXPECT_EQ(table[0].rank, 1);
    EXPECT_EQ(table[1].rank, 1);
    EXPECT_EQ(table[2].rank, 3);
}

}  // namespace
}  // namespace skald::test
