// Each player's battles across logs: read as the standings read them, each with its log, date,
// side, outcome and sums, adding up to the player's row of the standings.
#include "season/player_battles.h"
#include "season/standings.h"

#include <gtest/gtest.h>

#include "read/battle_log_folder.h"
#include "standing_rows.h"

namespace skald {
namespace {

// Reads a folder of logs into two Standings by two routes and checks that both agree and that each
// player's battles add up to the player's row. The fixture passes each path through ReadLogDigest
// and Add for standings, and through AddLogFile for alone. The last test needs no folder at first:
// it fills BattleRecords by hand and hands them to AddBattle, so that names, slots and scores can
// be set exactly.
const std::string kFolder = std::string(SKALD_FIXTURES) + "/core/standings";

class PlayerBattlesOfAFolder : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> paths = BattleLogsInFolder(kFolder).paths;
        // The listing cannot return this path, as there is no such file. Added by hand, it puts a
        // failed read into both standings.
        paths.push_back(kFolder + "/internet_lost.log");
        for (const std::string& path : paths) {
            standings.Add(ReadLogDigest(path, scratch));
            alone.AddLogFile(path);
        }
    }

    // The same records are handed to each ReadLogDigest call, so what standings keeps of a log has
    // to come from the returned digest.
    BattleRecords scratch;
    Standings standings;
    Standings alone;  // as the standings read by themselves
};

TEST_F(PlayerBattlesOfAFolder, StandingsAreThoseTheStandingsReadAlone) {
    EXPECT_EQ(standings.Table(), alone.Table());
    // The loop below indexes both lists by the size of one, so a difference in size has to end the
    // test here.
    ASSERT_EQ(standings.Logs().size(), alone.Logs().size());
    for (std::size_t i = 0; i < alone.Logs().size(); ++i) {
        EXPECT_EQ(standings.Logs()[i].file, alone.Logs()[i].file);
        EXPECT_EQ(standings.Logs()[i].outcome, alone.Logs()[i].outcome);
        EXPECT_EQ(standings.Logs()[i].reason, alone.Logs()[i].reason);
        EXPECT_EQ(standings.Logs()[i].warningCount, alone.Logs()[i].warningCount);
    }
}

TEST_F(PlayerBattlesOfAFolder, ListEachBattleOfANameInTheOrderOfTheLogs) {
    const std::vector<PlayerBattle> asgeir = standings.BattlesOf("[Wolf]Asgeir");
    ASSERT_EQ(asgeir.size(), 2u);
    EXPECT_EQ(asgeir[0].file, kFolder + "/Internet_Dyke.LOG");
    EXPECT_EQ(asgeir[0].date, "09/02/04");
    EXPECT_EQ(asgeir[0].time, "21:15:00");
    EXPECT_EQ(asgeir[0].battleName, "Offa's Dyke");
    EXPECT_EQ(asgeir[0].stance, "Defender");
    EXPECT_TRUE(asgeir[0].won);
    EXPECT_EQ(asgeir[1].file, kFolder + "/internet_ford.log");
    EXPECT_EQ(asgeir[1].stance, "Attacker");
    EXPECT_TRUE(asgeir[1].won);

    const std::vector<PlayerBattle> orm = standings.BattlesOf("Orm");
    // Orm fought for neither side, so the battle is listed but cannot be won.
    ASSERT_EQ(orm.size(), 1u);
    EXPECT_EQ(orm[0].stance, "Neutral");
    EXPECT_FALSE(orm[0].won);

    EXPECT_TRUE(standings.BattlesOf("Hrok").empty())
        << "skirmish.log is not a battle log by its name";
    // An unknown name gives an empty list, not an error.
    EXPECT_TRUE(standings.BattlesOf("Nobody").empty());
}

TEST_F(PlayerBattlesOfAFolder, AddUpToEachPlayersStanding) {
    for (const PlayerStanding& row : standings.Table()) {
        // Rebuilt from the battle list alone. Asgeir's two battles, one as defender and one as
        // attacker, both won, give battles 2, asAttacker 1, asDefender 1 and won 2. A neutral
        // battle raises only battles and the sums.
        PlayerStanding sum;
        sum.name = row.name;
        for (const PlayerBattle& b : standings.BattlesOf(row.name)) {
            ++sum.battles;
            if (b.stance == "Attacker") ++sum.asAttacker;
            if (b.stance == "Defender") ++sum.asDefender;
            if (b.won) ++sum.won;
            sum.sums.cost += b.sums.cost;
            sum.sums.worth += b.sums.worth;
            sum.sums.victoriousWorth += b.sums.victoriousWorth;
        }
        // The sum never gets a rank or a rating, while a rated row has both, so the row goes
        // through Figures before the two are compared.
        EXPECT_EQ(sum, test::Figures(row)) << row.name;
    }
}

// A name is its decoded text; a name in two slots of one log fought that battle twice; a
// failed read adds no battle; the War Belt score is over the battle's own sums.
TEST(PlayerBattles, KeyByTheDecodedNameAndScoreEachBattle) {
    BattleRecords records;
    records.summary.date = "1\xB0";
    records.summary.victoryFor = "Defenders";
    // Slots 0 and 3 hold the same name, so the list below has two entries for one log.
    for (int slot : {0, 3}) {
        PlayerRecord& p = (*records.players)[slot];
        p.name = "\xC6thelred";
        p.stance = "Defender";
        p.costTotal = 400;
        p.victoriousWorthTotal = 100;
    }
    (*records.players)[8].name = "Beyond the shown slots";
    Standings battles;
    battles.AddBattle("a.log", records, {});

    const std::vector<PlayerBattle> list = battles.BattlesOf("\u00c6thelred");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].date, "1\u00b0");
    EXPECT_TRUE(list[0].won);
    // 100 of victorious worth over a cost of 400 is 25 percent. Adding up both slots would give
    // the same score, so the size checked above is what tells them apart.
    EXPECT_EQ(list[1].sums.WarBeltScore(), 25.0);
    EXPECT_TRUE(battles.BattlesOf("Beyond the shown slots").empty());

    (*records.players)[0].costTotal = 0;
    // Slot 0 now costs nothing while slot 3 still costs 400, and element 0 is the battle of slot
    // 0. A cost of zero gives no score rather than a division by zero.
    Standings free;
    free.AddBattle("b.log", records, {});
    EXPECT_EQ(free.BattlesOf("\u00c6thelred")[0].sums.WarBeltScore(), std::nullopt);

    // The failed read is counted, yet the two battles added before it stay as they were.
    const LogDigest read = battles.AddLogFile(kFolder + "/internet_lost.log");
    EXPECT_EQ(read.status, FileStatus::NotFound);
    EXPECT_EQ(battles.BattlesOf("\u00c6thelred").size(), 2u);
    EXPECT_EQ(battles.Counts().failed, 1);
}

}  // namespace
}  // namespace skald
