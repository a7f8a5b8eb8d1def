/*
 * Checks IsLogFinished, which judges from the bytes alone whether a log is complete. One test cuts
 * real logs at every byte and accepts only cuts where a log could end; the other builds small logs
 * from OnePlayer plus a varying tail, so that each case differs in one detail of the ending.
 */
#include "host/log_finished.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "test_logs.h"

namespace skald {
namespace {

using test::Log;
using test::SoldierRow;

std::string FixtureBytes(const std::string& name) {
    // Binary mode keeps the carriage returns, which text mode would drop on Windows and so shift
    // the cuts.
    std::ifstream in(std::string(SKALD_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whether the cut `bytes[0, at)` falls where the log could end: before a later player's
// block, or among the blank lines after the last soldier table.
bool CutBetweenPlayersOrAtTheEnd(const std::string& bytes, std::size_t at) {
    // Line breaks at the cut are skipped first, so a cut before, between or after the blank lines
    // is judged alike. The 13 is the length of "Player Name::".
    const std::size_t rest = bytes.find_first_not_of("\r\n", at);
    return rest == std::string::npos || bytes.compare(rest, 13, "Player Name::") == 0;
}

// Every prefix of a real log the game might leave while it writes: only the whole log, and
// a cut between two players (the size's wait covers that one), pass for finished.
TEST(IsLogFinished, PassesNoPrefixOfALogButTheCutsWhereALogCanEnd) {
    for (const char* name : {"core/two_players.log", "ui/internet_duel.log"}) {
        const std::string bytes = FixtureBytes(name);
        // A fixture that cannot be opened reads as empty, and the loop below would then check
        // nothing.
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(IsLogFinished(bytes)) << name;
        int betweenPlayers = 0;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const std::string_view prefix(bytes.data(), at);
            if (!IsLogFinished(prefix)) continue;
            EXPECT_TRUE(CutBetweenPlayersOrAtTheEnd(bytes, at)) << name << " cut at " << at;
            // Cuts among the closing blank lines are left out of the count, as they say nothing
            // about a cut between players.
            if (bytes.find_first_not_of("\r\n", at) != std::string::npos) ++betweenPlayers;
        }
        EXPECT_GT(betweenPlayers, 0) << name << ": the cut between players was never seen";
    }
}

struct FinishedCase {
    const char* what;
    std::string bytes;
    bool finished;
};

// Ends with the "Soldier" heading, so the caller's first row opens the soldier table. Passing
// another line for `units` changes the announced count or leaves it out.
std::string OnePlayer(std::string_view units = "Number of Units:: 1") {
    return Log({test::kHeaderEnd, "", "Player Name:: Ulf", units, "General's Rank:: 1", "",
                "Unit Type: Huscarls", "Inital Cost of Unit: 100", "Soldier"});
}

TEST(IsLogFinished, TellsTheEndsOfALog) {
    const std::string row = SoldierRow(2, 1, 0, "VICTORIOUS");
    // A short line closes the table only once its own line break is written: "0" with one passes,
    // "1" without one does not. An announced count must be met, so 2 units with one present fails,
    // while a log giving no count has nothing to miss.
    const FinishedCase cases[] = {
        {"empty", "", false},
        {"header only", Log({test::kHeaderEnd}), false},
        {"header cut", "Date:: 14/06/03\r\nBattle Terminated", false},
        {"player keys cut", Log({test::kHeaderEnd, "Player Name:: Ulf"}), false},
        {"soldier table open", OnePlayer() + Log({row}), false},
        {"row cut", OnePlayer() + row.substr(0, 9), false},
        {"short line with no line break", OnePlayer() + Log({row}) + "1", false},
        {"closed by an empty line", OnePlayer() + Log({row, ""}), true},
        {"closed by a one-character line", OnePlayer() + Log({row, "0"}), true},
        {"blank lines after it", OnePlayer() + Log({row, "", "", " \t"}), true},
        {"line feeds alone", OnePlayer() + Log({row, ""}, "\n"), true},
        {"carriage returns alone", OnePlayer() + Log({row, ""}, "\r"), true},
        {"a unit announced is missing", OnePlayer("Number of Units:: 2") + Log({row, ""}), false},
        {"no unit count given", OnePlayer("Stance:: Attacker") + Log({row, ""}), true},
        {"another block begun", OnePlayer() + Log({row, "", "Player Name:: Brand"}), false},
        {"text after the table", OnePlayer() + Log({row, "", "Army of"}), false},
    };
    for (const FinishedCase& c : cases) EXPECT_EQ(IsLogFinished(c.bytes), c.finished) << c.what;
}

}  // namespace
}  // namespace skald
