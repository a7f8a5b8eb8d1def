/*
 * Reads whole battle logs, from a file or from bytes in memory, and checks the records, the
 * warnings and the calls made to the host that shows them. A full read fills the summary and the
 * players, tallies the soldiers' fates and produces the war belt report; without stats it stops
 * after the summary. The recording host keeps the names of the calls in order, so the tests can
 * check the sequence as well as the results. Several tests read into records that already hold
 * data, because what a read clears, replaces or leaves alone is part of its contract.
 */
#include "battle/battle_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "recording_host.h"
#include "test_logs.h"

namespace skald {
namespace {

using test::Describe;
using test::kHeaderEnd;
using test::Log;
using test::SoldierRow;

const std::string kFixture = std::string(SKALD_FIXTURES) + "/core/two_players.log";

// Describe takes a ReadWarnings object, while a read returns a plain list, so the entries are
// added to a new one first. The text serves as the message of a failed check.
std::string Listed(const std::vector<ReadWarning>& warnings) {
    ReadWarnings all;
    for (const ReadWarning& w : warnings) all.Add(w.line, w.message);
    return Describe(all);
}

// Records as an earlier read left them, to tell what a read touches.
void FillEarlierRead(BattleRecords& records) {
    records.summary.season = "Old season";
    records.summary.mapName = "Old map";
    (*records.players)[0].name = "Old player";
    (*records.players)[0].units[0].unitType = "Old unit";
    (*records.players)[3].name = "Old fourth";
    // The names above are set directly, so the marks of how far the slots were filled have to be
    // set by hand. Player slot 3 is the last one used, which makes 4 players, and player 0 has one
    // unit.
    WrittenSlots& written = records.players->written;
    written.players = 4;
    written.units[0] = 1;
}

TEST(ReadBattleLog, ReadsTheSummaryPlayersTallyAndReport) {
    BattleRecords records;
    FillEarlierRead(records);
    test::RecordingHost host;
    const BattleLogRead read = ReadBattleLog(kFixture, records, host);

    // Stops here if the fixture was not read, as the checks that follow would then fail one after
    // another and hide the reason.
    ASSERT_EQ(read.status, FileStatus::Read) << read.reason;
    EXPECT_TRUE(read.reason.empty());
    EXPECT_TRUE(read.warnings.empty()) << Listed(read.warnings);

    const BattleSummary& s = records.summary;
    // Some fields keep the space after the double colon and others lose it: " Multiplayer", "
    // Spring" and " Normal" have it, "Fjord Crossing" does not. Trimming them all alike would
    // break these checks.
    EXPECT_EQ(s.battleType, " Multiplayer");
    EXPECT_EQ(s.date, "14/03/04");
    EXPECT_EQ(s.time, "21:05:33");
    EXPECT_EQ(s.host, "Ragnhild");
    EXPECT_EQ(s.attackers, "Ravens of Hedeby");
    EXPECT_EQ(s.defenders, "Wolves of Jorvik");
    EXPECT_EQ(s.victoryFor, "Attackers");
    EXPECT_EQ(s.gameTime, "00:42:10");
    EXPECT_EQ(s.mapName, "Fjord Crossing");
    EXPECT_EQ(s.battleName, "Spring Raid");
    EXPECT_EQ(s.attackersFlorins, 12000);
    EXPECT_EQ(s.defendersFlorins, 9000);
    EXPECT_EQ(s.season, " Spring");
    EXPECT_EQ(s.difficulty, " Normal");
    EXPECT_EQ(s.timeLimit, "60 minutes");
    EXPECT_EQ(s.gameStyle, "Open Field");
    EXPECT_EQ(s.unitSize, 120);
    EXPECT_EQ(s.limitedAmmo, "Yes");
    EXPECT_EQ(s.fatigue, "On");
    EXPECT_EQ(s.morale, "Off");
    EXPECT_EQ(s.restrictedCamera, "Off");
    EXPECT_EQ(s.terminatedHow, "Victory by rout");

    const Players& players = *records.players;
    const PlayerRecord& ragnhild = players[0];
    EXPECT_EQ(ragnhild.name, "Ragnhild");
    EXPECT_EQ(ragnhild.stance, "Attacker");
    EXPECT_EQ(ragnhild.florinsSpent, 750);
    EXPECT_EQ(ragnhild.totalMenRouted, 4);
    EXPECT_EQ(ragnhild.unitsRead, 2);
    const UnitRecord& huscarls = ragnhild.units[0];
    EXPECT_EQ(huscarls.unitType, "Huscarls");
    EXPECT_EQ(huscarls.soldierCount, 10);
    EXPECT_EQ(huscarls.honour, 2);
    EXPECT_EQ(huscarls.armour, 1);
    EXPECT_EQ(huscarls.weapon, 0);
    EXPECT_EQ(huscarls.victoriousCount, 6);
    EXPECT_EQ(huscarls.withdrewCount, 1);
    EXPECT_EQ(huscarls.routedCount, 3);
    // Routed men count half: 6 + 1 + 3/2 is 8.5, which rounds to the even 8, and 8 of 10 men at a
    // cost of 500 are worth 400. The victorious worth takes the 6 victorious men alone, which
    // gives 300.
    EXPECT_EQ(huscarls.worth, 400);
    EXPECT_EQ(huscarls.victoriousWorth, 300);
    EXPECT_EQ(ragnhild.units[1].worth, 250);
    // Three of four men at a cost of 250 give 187.5, rounded to the even 188.
    EXPECT_EQ(ragnhild.units[1].victoriousWorth, 188);
    EXPECT_EQ(ragnhild.costTotal, 750);
    EXPECT_EQ(ragnhild.worthTotal, 650);
    EXPECT_EQ(ragnhild.victoriousWorthTotal, 488);

    const PlayerRecord& bjorn = players[1];
    EXPECT_EQ(bjorn.name, "Bj\xF6rn");  // kept as read, in the log's code page
    EXPECT_EQ(bjorn.stance, "Defender");
    EXPECT_EQ(bjorn.units[0].unitType, "Sk\xE6rings");
    EXPECT_EQ(bjorn.units[0].soldiers[1].status, "ROUTED");
    EXPECT_EQ(bjorn.units[0].routedCount, 5);
    // Half of the five routed men is 2.5, rounded to the even 2, and 2 of 5 at a cost of 100 is
    // 40. Without a victorious man the other total stays zero.
    EXPECT_EQ(bjorn.worthTotal, 40);
    EXPECT_EQ(bjorn.victoriousWorthTotal, 0);
    EXPECT_EQ(bjorn.costTotal, 100);
    EXPECT_FALSE(players[3].InUse());  // cleared before the read

    // The window takes part in this order: the busy read (one scan gives the summary and the
    // players), the summary shown, the players shown, the report.
    const std::vector<std::string> calls = {"BeginBusy",
                                            "Repaint",
                                            "Repaint",
                                            "EndBusy",
                                            "SummaryRead",
                                            "PlayersTallied",
                                            "WarBeltReportOutdated",
                                            "Repaint",
                                            "WarBeltReportBegun",
                                            "WarBeltReportReady"};
    EXPECT_EQ(host.calls, calls);
    // Must stop the test on a wrong size, since the lines are read by index below.
    ASSERT_EQ(host.warBeltLines.size(), 26u);
    EXPECT_EQ(host.warBeltLines[2], "Attacker: Ragnhild");
    EXPECT_EQ(host.warBeltLines[6], "War Belt Score of player         : 65.1 %");
    EXPECT_EQ(host.warBeltLines[11], "Clan War Belt Total Score        : 65.1 %");
    EXPECT_EQ(host.warBeltLines[14], "Defender: Bj\u00F6rn");  // decoded for the screen
    EXPECT_EQ(host.warBeltLines[16], "Army costs before battle         : 100");
    EXPECT_EQ(host.warBeltLines[18], "War Belt Score of player         : 0 %");
    // The copied text starts with an empty line and ends its lines with CR LF. The 22 characters
    // are 2 + 18 + 2, so another name in the fixture changes the count.
    EXPECT_EQ(host.clipboard.substr(0, 22), "\r\nAttacker: Ragnhild\r\n");
}

TEST(ReadBattleLog, AFileThatCannotBeReadTouchesNothing) {
    // A folder named like a log exists but cannot be read as a file, which tells CannotRead apart
    // from NotFound. The random part in its parent's name keeps runs from sharing it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("skald_battle_log_test_" + std::to_string(std::random_device{}())) / "internet_folder.log";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::string path;
        FileStatus status;
    };
    const Case cases[] = {
        {"Missing", std::string(SKALD_FIXTURES) + "/core/internet_missing.log",
         FileStatus::NotFound},
        {"Folder", folder.string(), FileStatus::CannotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRecords records;
        FillEarlierRead(records);
        test::RecordingHost host;
        const BattleLogRead read = ReadBattleLog(c.path, records, host);
        EXPECT_EQ(read.status, c.status);
        EXPECT_FALSE(read.reason.empty());
        EXPECT_TRUE(read.warnings.empty());
        // The host hears nothing, not even BeginBusy, so a window keeps showing the earlier
        // battle, and the records checked below still match it.
        EXPECT_TRUE(host.calls.empty());
        EXPECT_EQ(records.summary.season, "Old season");
        EXPECT_EQ((*records.players)[0].name, "Old player");
        EXPECT_EQ((*records.players)[0].units[0].unitType, "Old unit");
    }
    // Removes the parent with the random name; removing the inner folder alone would leave the
    // parent behind.
    std::filesystem::remove_all(folder.parent_path());
}

TEST(ReadBattleLog, WithoutStatsOnlyTheSummaryIsRead) {
    BattleRecords records;
    FillEarlierRead(records);
    test::RecordingHost host;
    ReadOptions options;
    options.showStats = false;
    const BattleLogRead read = ReadBattleLog(kFixture, records, host, options);
    ASSERT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(records.summary.mapName, "Fjord Crossing");
    // Without stats the players are not even cleared, so they still belong to the earlier log
    // while the summary is already the new one.
    EXPECT_EQ((*records.players)[0].name, "Old player");
    EXPECT_EQ((*records.players)[0].units[0].unitType, "Old unit");
    EXPECT_EQ((*records.players)[3].name, "Old fourth");
    EXPECT_EQ(host.calls, std::vector<std::string>{"SummaryRead"});
}

TEST(ReadBattleLogBytes, HeaderKeysAfterTheHeader) {
    // "Season" and "Map Name" stand on both sides of the header's end, "Game Style" after it
    // alone. The empty line closes the soldier table, so the last "Map Name" is read as a key and
    // no warning is given.
    const std::string bytes =
        Log({"Season:: Winter", "Map Name:: Fjord", kHeaderEnd, "Player Name:: Ulf",
             "General's Rank:: 1", "Season:: Summer", "Game Style:: Siege", "Unit Type: Huscarls",
             "Soldier", SoldierRow(1, 1, 1, "VICTORIOUS"), "", "Map Name:: Skerry"});
    struct Case {
        const char* name;
        bool showStats;
        const char* season;
        const char* mapName;
    };
    // A key only after the header keeps its last value. A key in the header too is set from
    // the header again by the full read, which reads the header a second time.
    const Case cases[] = {{"FullRead", true, " Winter", "Fjord"},
                          {"SummaryOnly", false, " Summer", "Skerry"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRecords records;
        test::RecordingHost host;
        ReadOptions options;
        // With stats, the first pass ends with " Summer" and the second pass over the header sets
        // " Winter" again. Without stats there is no second pass, and " Summer" stays.
        options.showStats = c.showStats;
        const auto warnings = ReadBattleLogBytes(bytes, records, host, options);
        EXPECT_TRUE(warnings.empty()) << Listed(warnings);
        EXPECT_EQ(records.summary.gameStyle, "Siege");
        EXPECT_EQ(records.summary.season, c.season);
        EXPECT_EQ(records.summary.mapName, c.mapName);
    }
}

TEST(ReadBattleLogBytes, ALaterLogKeepsSummaryFieldsItLacksAndClearsThePlayers) {
    BattleRecords records;
    test::RecordingHost host;
    // The second player matters here: the next log has one player, so a name left in slot 1 would
    // show that the slots were not cleared.
    ReadBattleLogBytes(Log({"Season:: Winter", "Host:: Ulf", kHeaderEnd, "Player Name:: Ulf",
                            "General's Rank:: 1", "Player Name:: Bo", "General's Rank:: 1"}),
                       records, host);
    ReadBattleLogBytes(
        Log({"Host:: Eirik", kHeaderEnd, "Player Name:: Eirik", "General's Rank:: 1"}), records,
        host);
    EXPECT_EQ(records.summary.season, " Winter");
    EXPECT_EQ(records.summary.host, "Eirik");
    EXPECT_EQ((*records.players)[0].name, "Eirik");
    EXPECT_FALSE((*records.players)[1].InUse());
}

TEST(ReadBattleLogBytes, EachWarningIsToldOnceInLineOrder) {
    const std::string bytes = Log({
        "Unit Size:: 99999",  // 1: in the header, seen by both passes
        std::string(kHeaderEnd), "Player Name:: Ulf",
        "Total Men Killed:: 99999",  // 4: a player number
        "General's Rank:: 1",
        "Attackers' Florins:: 1e12",  // 6: a header key after the header
        "Unit Type: Huscarls",
        "Kills This Battle: many",               // 8
        "Soldier", SoldierRow(1, 1, 1, "DEAD"),  // 10: the log ends inside the soldier table
    });
    BattleRecords records;
    test::RecordingHost host;
    const auto warnings = ReadBattleLogBytes(bytes, records, host);
    std::vector<int> lines;
    for (const ReadWarning& w : warnings) lines.push_back(w.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 4, 6, 8, 10})) << Listed(warnings);
    // Numbers too large for their field are held at its upper limit, 32767 for 16 bits and
    // 2147483647 for 32 bits, and are not wrapped round.
    EXPECT_EQ(records.summary.unitSize, 32767);
    EXPECT_EQ(records.summary.attackersFlorins, 2147483647);

    {  // the summary pass alone
        ReadOptions options;
        options.showStats = false;
        BattleRecords again;
        const auto summaryOnly = ReadBattleLogBytes(bytes, again, host, options);
        lines.clear();
        for (const ReadWarning& w : summaryOnly) lines.push_back(w.line);
        EXPECT_EQ(lines, (std::vector<int>{1, 6})) << Listed(summaryOnly);
    }
}

TEST(ReadBattleLogBytes, AFloodOfWarningsIsListedUpToALimit) {
    std::vector<std::string> lines = {std::string(kHeaderEnd), "Player Name:: Ulf",
                                      "General's Rank:: 1", "Unit Type: Huscarls"};
    for (int i = 0; i < 1500; ++i) lines.push_back("Kills This Battle: many");  // lines 5 on
    lines.push_back("Soldier");
    // The empty line closes the soldier table. A log that ended inside it would add one more
    // warning and make the count of unlisted ones 501.
    lines.push_back("");
    BattleRecords records;
    test::RecordingHost host;
    const auto warnings = ReadBattleLogBytes(Log(lines), records, host);
    ASSERT_EQ(warnings.size(), ReadWarnings::kListed + 1);
    EXPECT_EQ(warnings[999].line, 1004);
    EXPECT_EQ(warnings.back().line, 1005);  // the first line not listed
    EXPECT_NE(warnings.back().message.find("500"), std::string::npos) << warnings.back().message;
}

}  // namespace
}  // namespace skald
