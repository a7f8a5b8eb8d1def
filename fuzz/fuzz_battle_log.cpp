// Fuzz target: the whole reading of one battle log as skald-report runs it, both passes,
// the tally and the War Belt report and the army table of every shown slot, with checks
// that nothing landed outside the tables (the JSON document has a target of its own,
// fuzz_battle_json). On every input the fast paths of the reader are held against the plain
// algorithms they stand for: the one-scan read against the two passes, the line splitter
// that notes tabs against the one that does not, and the soldier row cut from noted tabs
// against successive NextSoldierField calls.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "army_table.h"
#include "battle_log.h"
#include "battle_records.h"
#include "core_host.h"
#include "fate_tally.h"
#include "line_cursor.h"
#include "log_reader.h"
#include "read_warnings.h"
#include "record_fields.h"
#include "record_text.h"
#include "recording_host.h"
#include "reference_read.h"
#include "text_rules.h"
#include "war_belt_report.h"

namespace {

using namespace skald;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_battle_log: broken invariant: %s\n", what);
    std::abort();
}

bool Untallied(const UnitRecord& u) {
    return u.deadCount == 0 && u.capturedCount == 0 && u.victoriousCount == 0 &&
           u.withdrewCount == 0 && u.routedCount == 0 && u.cost == 0 && u.worth == 0 &&
           u.victoriousWorth == 0;
}

void CheckUnit(const UnitRecord& u, bool tallied) {
    Require(u.soldierCount >= 0 && u.soldierCount <= kMaxSoldierRows, "soldierCount in range");
    Require(test::IsEmpty(u.soldiers[0]), "soldier slot 0 stays empty");
    for (int s = u.soldierCount + 1; s < kSoldierSlots; ++s)
        Require(test::IsEmpty(u.soldiers[s]), "no soldier stored beyond soldierCount");
    Require(u.friendlyKills == 0, "friendlyKills stays 0");
    if (!tallied) {
        Require(Untallied(u), "units outside the shown slots are not tallied");
        return;
    }
    const int fates =
        u.deadCount + u.capturedCount + u.victoriousCount + u.withdrewCount + u.routedCount;
    Require(fates <= u.soldierCount, "no more fates than soldier rows");
    Require(u.cost == u.initialCost, "cost is the initial cost");
}

void CheckPlayers(const Players& players) {
    for (int p = 0; p < kPlayerSlots; ++p) {
        const PlayerRecord& player = players[p];
        Require(player.unitsRead >= 0 && player.unitsRead <= kUnitSlots, "unitsRead in range");
        for (int u = 0; u < kUnitSlots; ++u) {
            const UnitRecord& unit = player.units[u];
            if (u >= player.unitsRead)
                Require(!unit.InUse() && unit.soldierCount == 0, "no unit beyond unitsRead");
            const bool tallied =
                p < kShownPlayers && player.InUse() && u < kShownUnits && unit.InUse();
            CheckUnit(unit, tallied);
        }
    }
}

// The list holds the heading, 6 lines per reported player and 13 more; the clipboard text
// is the same lines less the heading, each ended by CR LF.
void CheckWarBelt(const Players& players, const WarBeltReport& report) {
    std::size_t reported = 0;
    for (int p = 0; p < kShownPlayers; ++p)
        if (players[p].InUse() &&
            (players[p].stance == "Attacker" || players[p].stance == "Defender"))
            ++reported;
    Require(report.listLines.size() == 14 + 6 * reported, "War Belt list length");
    Require(report.listLines.front() == kWarBeltHeading, "War Belt heading first");
    std::string clipboard;
    for (std::size_t i = 1; i < report.listLines.size(); ++i)
        clipboard += report.listLines[i] + "\r\n";
    Require(clipboard == report.clipboardText, "clipboard text is the list less its heading");
}

// A picture path never leads out of the picture folder.
void CheckPicture(const UnitPicture& picture) {
    if (!picture.shown) return;
    const auto path = UnitPicturePath(picture.unitType);
    if (!path) return;
    const std::string_view p = *path;
    Require(p.starts_with("unitbmp/") && p.ends_with(".bmp"), "picture path shape");
    const std::string_view name = p.substr(8, p.size() - 12);
    Require(name.find_first_of("/\\:") == std::string_view::npos &&
                name.find("..") == std::string_view::npos,
            "picture path stays in unitbmp");
}

// Reports where two texts of records first differ, and stops.
void RequireSameText(const std::string& got, const std::string& want, const char* what) {
    if (got == want) return;
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const std::size_t line = got.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    std::fprintf(stderr, "fuzz_battle_log: %s differ at\n  got:  %.200s\n  want: %.200s\n", what,
                 got.substr(from, got.find('\n', at) - from).c_str(),
                 want.substr(from, want.find('\n', at) - from).c_str());
    std::abort();
}

// Both ways of splitting lines give the same lines; the noted tabs are those of the line.
void CheckLineSplitting(std::string_view bytes) {
    LineCursor plain(bytes), noting(bytes);
    LineTabs tabs;
    while (!plain.AtEnd()) {
        const std::string_view line = plain.Next();
        Require(!noting.AtEnd(), "both splitters reach the end together");
        Require(noting.Next(tabs) == line, "both splitters give the same line");
        Require(noting.offset() == plain.offset() && noting.lineNumber() == plain.lineNumber(),
                "both splitters stand at the same place");
        int count = 0;
        for (std::size_t at = line.find('\t'); at != std::string_view::npos;
             at = line.find('\t', at + 1), ++count)
            if (count < LineTabs::kNoted)
                Require(tabs.offsets[count] == at, "a noted tab stands where the tab is");
        Require(tabs.count == count, "every tab of the line is counted");
    }
    Require(noting.AtEnd(), "both splitters reach the end together");
}

// The read as the two passes of a click run it: every line through ReadDataOverall, then
// ClearPlayers, ReadLogfile and ProcessData.
void CheckAgainstTwoPasses(std::string_view bytes, const BattleRecords& records,
                           const std::vector<ReadWarning>& warnings) {
    static BattleRecords twoPass;
    ReadWarnings first, second;
    twoPass.summary = BattleSummary{};
    reference::ReadInTwoPasses(bytes, twoPass, &first, &second);
    RequireSameText(test::SummaryText(records.summary), test::SummaryText(twoPass.summary),
                    "the summaries of the one-scan read and the two passes");

    // Without the statistics a click reads the summary from every line; the players, the
    // War Belt list and the clipboard keep the battle read before. That read is the first
    // pass again, so it is checked on a quarter of the inputs, chosen by their size so that
    // a replay checks what the run checked.
    if (bytes.size() % 4 == 0) {
        BattleSummary everyLine;
        ReadSummaryFromEveryLine(bytes, everyLine, nullptr);
        test::RecordingHost summaryHost;
        ReadOptions summaryOnly;
        summaryOnly.showStats = false;
        ReadBattleLogBytes(bytes, twoPass, summaryHost, summaryOnly);
        RequireSameText(test::SummaryText(twoPass.summary), test::SummaryText(everyLine),
                        "the summary read alone and the first pass");
        Require(summaryHost.Count("SummaryRead") == 1 && summaryHost.Count("PlayersTallied") == 0 &&
                    summaryHost.warBeltLines.empty() && summaryHost.clipboard.empty(),
                "the summary read alone leaves the War Belt report");
    }

    // One comparison for both: the players of the two passes, kept through any summary read,
    // are those of the one-scan read.
    for (int p = 0; p < kPlayerSlots; ++p)
        if ((*records.players)[p] != (*twoPass.players)[p])
            RequireSameText(test::PlayerText((*records.players)[p]),
                            test::PlayerText((*twoPass.players)[p]),
                            "the players of the one-scan read and of the two passes after a "
                            "summary read");

    // Each warning of the two passes is told once. Past the listed number the passes count
    // their surplus differently, so the lists are compared only below it.
    if (first.omitted > 0 || second.omitted > 0) return;
    std::vector<ReadWarning> expected = first.items;
    for (const ReadWarning& w : second.items) {
        bool known = false;
        for (const ReadWarning& k : first.items)
            known |= k.line == w.line && k.message == w.message;
        if (!known) expected.push_back(w);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    Require(expected.size() == warnings.size(), "as many warnings as the two passes give");
    for (std::size_t i = 0; i < expected.size(); ++i)
        Require(expected[i].line == warnings[i].line && expected[i].message == warnings[i].message,
                "the warnings of the two passes");
}

// The lines of the input, as far as they can be soldier rows, read as the soldier table of
// one unit; each stored row is the row as NextSoldierField cuts it.
void CheckSoldierRows(std::string_view bytes) {
    std::string log =
        "Battle Terminated How?::\r\nPlayer Name:: P\r\nGeneral's Rank::\r\n"
        "Unit Type: U\r\nSoldier\r\n";
    std::vector<std::string_view> rows;
    LineCursor lines(bytes);
    while (!lines.AtEnd() && rows.size() < kMaxSoldierRows) {
        const std::string_view line = lines.Next();
        if (line.size() < 2) continue;
        rows.push_back(line);
        log.append(line).append("\r\n");
    }
    // Every line after "Soldier" is a row of the one unit of the one player, so that player is
    // all the read touches, and all there is to clear.
    static BattleRecords records;
    ClearFields((*records.players)[0]);
    CoreHost host;
    reference::ReadLogfile(log, records, host, nullptr);
    const UnitRecord& unit = (*records.players)[0].units[0];
    Require(unit.soldierCount == static_cast<int>(rows.size()), "every row is stored");
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (unit.soldiers[r + 1] != reference::CutWithNextSoldierField(rows[r]))
            RequireSameText(test::SoldierText(unit.soldiers[r + 1]),
                            test::SoldierText(reference::CutWithNextSoldierField(rows[r])),
                            "a soldier row and its cut by NextSoldierField");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The read skald-report makes: the records of a fresh log (they are kept from one input
    // to the next only to spare allocating them; the read clears the players), both passes,
    // the tally, the War Belt report and the army table of every shown slot.
    static BattleRecords records;
    records.summary = {};
    test::RecordingHost host;
    const std::vector<ReadWarning> warnings = ReadBattleLogBytes(bytes, records, host);
    Require(host.busy == 0, "busy pointer calls balance");
    Require(host.Count("SummaryRead") == 1 && host.Count("PlayersTallied") == 1,
            "each step announced once");
    int lastLine = 1;
    for (const ReadWarning& w : warnings) {
        Require(w.line >= lastLine, "warnings ordered by line, from line 1");
        lastLine = w.line;
    }
    CheckPlayers(*records.players);
    CheckWarBelt(*records.players, WarBeltReport{host.warBeltLines, host.clipboard, {}});
    CheckAgainstTwoPasses(bytes, records, warnings);
    CheckLineSplitting(bytes);
    CheckSoldierRows(bytes);

    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const ArmyTable table = BuildArmyTable(*records.players, slot, ".");
        for (int row = 0; row < kArmyRows; ++row)
            Require(table.cells[row][0] == kArmyRowCaptions[row], "captions in column 0");
        for (const UnitPicture& picture : table.pictures) CheckPicture(picture);
    }
    return 0;
}
