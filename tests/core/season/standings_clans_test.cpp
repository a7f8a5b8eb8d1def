// A season's record across logs: a player under two names counted as one through an alias, a
// clanless player, two clans (one with two members in a battle, which counts once), the units
// of each player and clan, and each clan's battles.
#include <gtest/gtest.h>

#include <algorithm>

#include "read/battle_log_folder.h"
#include "season/battle_series.h"
#include "season/clan_tag.h"
#include "season/standings.h"
#include "season/standings_pool.h"
#include "standing_rows.h"

namespace skald {
namespace {

// Reads one folder of logs with and without its alias file and checks what the season says of
// players, clans, units and scores over time. SeasonOf hands the aliases to Standings before the
// first log is added. The clan is taken from the tag in the name an alias points to, so an alias
// can move a battle into a clan as well as join two player rows. ScoreSeries then puts a player's
// battle list in date order.
const std::string kClans = std::string(SKALD_FIXTURES) + "/core/clans";

// The tag has to begin at the very first character and ends at the first closing bracket, so
// "[[Wolf]]X" gives "[Wolf". An empty or unclosed tag means no clan.
TEST(ClanOf, IsTheTagInBracketsAtTheStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"[Wolf]Asgeir", "Wolf"}, {"[Wolf] Asgeir", "Wolf"},
        {"[Jarl]", "Jarl"},       {"Asgeir[Wolf]", ""},
        {" [Wolf]Asgeir", ""},    {"[]Asgeir", ""},
        {"[Wolf Asgeir", ""},     {"", ""},
        {"[[Wolf]]X", "[Wolf"},
    };
    for (const auto& [name, clan] : cases) EXPECT_EQ(ClanOf(name), clan) << name;
}

Standings SeasonOf(const std::string& folder, bool withAliases) {
    Standings standings(withAliases ? ReadAliasFile(AliasFileOf(folder)).aliases : Aliases());
    for (const std::string& log : BattleLogsInFolder(folder).paths) standings.AddLogFile(log);
    return standings;
}

TEST(SeasonStandings, AnAliasCountsAsTheNameItPointsTo) {
    // By rating.
    const std::vector<PlayerStanding> expected = {
        test::Row("[Wolf]Asgeir", 2, 1, 1, 2, 800, 500, 500),
        test::Row("[Wolf]Bjarki", 1, 1, 0, 1, 200, 200, 100),
        test::Row("Sigrid", 2, 0, 2, 1, 600, 300, 300),
        test::Row("[Raven]Hrok", 1, 1, 0, 0, 300, 150, 0),
    };
    EXPECT_EQ(test::Figures(SeasonOf(kClans, true).Table()), expected);

    // Without the aliases Asgeir falls into two rows, which makes five players instead of four.
    // The two rows checked below add up to the joined one: cost 400 + 400 = 800, worth 300 + 200 =
    // 500.
    const std::vector<PlayerStanding> apart = test::Figures(SeasonOf(kClans, false).Table());
    ASSERT_EQ(apart.size(), 5u);
    // The name has to be in the table, as the result of the search is dereferenced.
    const auto row = [&](const std::string& name) {
        return *std::find_if(apart.begin(), apart.end(),
                             [&](const PlayerStanding& p) { return p.name == name; });
    };
    EXPECT_EQ(row("[Wolf]Asgeir"), test::Row("[Wolf]Asgeir", 1, 1, 0, 1, 400, 300, 300));
    EXPECT_EQ(row("Asgeir"), test::Row("Asgeir", 1, 0, 1, 1, 400, 200, 200));
}

// A clan's row, built in two steps: GCC 12 at -O3 takes the name of a base class given in a
// nested list for uninitialized.
ClanStanding ClanRow(PlayerStanding sums, std::vector<std::string> members) {
    ClanStanding clan;
    // Assigns only the PlayerStanding part of the clan; the members are filled in afterwards.
    static_cast<PlayerStanding&>(clan) = std::move(sums);
    clan.members = std::move(members);
    return clan;
}

TEST(SeasonStandings, ABattleCountsOnceForAClanOfItsMembers) {
    const Standings season = SeasonOf(kClans, true);
    const std::vector<ClanStanding> clans = season.Clans();
    ASSERT_EQ(clans.size(), 2u);
    // Asgeir fought 2 battles and Bjarki 1, but they shared one, so the clan has 2 and not 3. The
    // sums do take in both members: cost 800 + 200 = 1000, worth 500 + 200 = 700, victorious worth
    // 500 + 100 = 600.
    EXPECT_EQ(clans[0], ClanRow(test::Row("Wolf", 2, 1, 1, 2, 1000, 700, 600),
                                {"[Wolf]Asgeir", "[Wolf]Bjarki"}));
    EXPECT_EQ(clans[1], ClanRow(test::Row("Raven", 1, 1, 0, 0, 300, 150, 0), {"[Raven]Hrok"}));

    // Without the alias Asgeir's defence is his own, not the clan's.
    const std::vector<ClanStanding> apart = SeasonOf(kClans, false).Clans();
    EXPECT_EQ(apart[0].name, "Wolf");
    EXPECT_EQ(apart[0].battles, 1);
    // Asgeir's 400 and Bjarki's 200 from the one battle that still counts for the clan.
    EXPECT_EQ(apart[0].sums.cost, 600);

    const std::vector<PlayerBattle> battles = season.ClanBattlesOf("Wolf");
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].file, kClans + "/internet_a.log");
    EXPECT_EQ(battles[0].stance, "Attacker");
    EXPECT_EQ(battles[0].sums.cost, 600);
    // The score comes from the members' sums, 300 + 100 = 400 of victorious worth over a cost of
    // 600, and is not a mean of their two scores.
    EXPECT_DOUBLE_EQ(*battles[0].sums.WarBeltScore(), 400.0 * 100 / 600);
    EXPECT_EQ(battles[1].stance, "Defender");
    // Sigrid is a player without a tag, so no clan goes by that name.
    EXPECT_TRUE(season.ClanBattlesOf("Sigrid").empty());
}

TEST(SeasonStandings, UnitsAreSummedPerPlayerAndPerClan) {
    const Standings season = SeasonOf(kClans, true);
    const std::vector<UnitStanding> asgeir = season.UnitsOfPlayer("[Wolf]Asgeir");
    ASSERT_EQ(asgeir.size(), 1u);
    // The five fates add up to the 8 before them: 5 + 3.
    EXPECT_EQ(asgeir[0],
              (UnitStanding{"[Wolf]Asgeir", "Huscarls", 2, 8, {5, 0, 0, 0, 3}, 800, 500, 500}));
    const std::vector<UnitStanding> wolf = season.UnitsOfClan("Wolf");
    ASSERT_EQ(wolf.size(), 2u);
    EXPECT_EQ(wolf[0].unitType, "Huscarls");
    EXPECT_EQ(wolf[1],
              (UnitStanding{"Wolf", "Norse Bowmen", 1, 2, {1, 1, 0, 0, 0}, 200, 200, 100}));
    EXPECT_EQ(season.UnitsOfPlayer("Sigrid").at(0).fates,
              (std::array<long long, kFates>{3, 0, 0, 1, 2}));
    EXPECT_EQ(season.PlayerUnits().size(), 4u);
    // Two unit types for Wolf and one for Raven. Sigrid's unit is missing here because she has no
    // clan.
    EXPECT_EQ(season.ClanUnits().size(), 3u);
    EXPECT_TRUE(season.UnitsOfPlayer("Nobody").empty());
}

// The second log of the folder was fought first.
TEST(ScoreSeries, PutsTheBattlesInDateOrder) {
    const std::vector<PlayerBattle> battles = SeasonOf(kClans, true).BattlesOf("[Wolf]Asgeir");
    const std::vector<ScorePoint> series = ScoreSeries(battles);
    ASSERT_EQ(series.size(), 2u);
    // The battle is an index into the list passed in, so a point can be traced back to its battle
    // after sorting.
    EXPECT_EQ(series[0].battle, 1u);
    EXPECT_EQ(series[0].label, "01/02/04 20:00:00");
    // A worth of 200 over a cost of 400.
    EXPECT_EQ(series[0].battleScore, 50.0);
    EXPECT_EQ(series[1].label, "03/03/04 21:00:00");
    EXPECT_EQ(series[1].warBeltScore, 75.0);

    // The expected order is 2, 3, 1, 0: 1999 comes before 2004, 08:59:59 before 09:00:00 once the
    // blanks around the date are ignored, and the battle without a readable date goes last.
    std::vector<PlayerBattle> odd(4);
    odd[0].date = "no date";
    odd[1].date = "02/01/04";
    odd[1].time = "09:00:00";
    odd[2].date = "31/12/99";  // of the last century
    odd[3].date = " 02/01/04 ";
    odd[3].time = "08:59:59";
    std::vector<std::size_t> order;
    for (const ScorePoint& p : ScoreSeries(odd)) order.push_back(p.battle);
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 3, 1, 0}));
}

}  // namespace
}  // namespace skald
