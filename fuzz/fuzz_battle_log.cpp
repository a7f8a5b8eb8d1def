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
#include <type_traits>
#include <vector>

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "battle/fate_tally.h"
#include "battle/war_belt_report.h"
#include "read/battle_records.h"
#include "read/line_cursor.h"
#include "read/log_reader.h"
#include "read/read_warnings.h"
#include "read/record_fields.h"
#include "read/text_rules.h"
#include "record_text.h"
#include "reference_read.h"

namespace {

using namespace skald;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_battle_log: broken invariant: %s\n", what);
    std::abort();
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

// Records are kept from one input to the next, to spare allocating a megabyte of them each
// time. Every text in them gets memory of its own at once: a text that later grows then
// gives back the memory it had, so that each input frees as much as it allocates and
// libFuzzer does not run it again to look for a leak.
template <typename Record>
Record& WithTextMemory(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (TextField<F>) {
            field.reserve(std::string().capacity() + 1);
        } else if constexpr (TableField<F>) {
            for (auto& slot : field) WithTextMemory(slot);
        }
    });
    return record;
}

BattleRecords& SparedRecords() {
    auto* records = new BattleRecords;  // lives as long as the process
    WithTextMemory(records->summary);
    for (PlayerRecord& player : *records->players) WithTextMemory(player);
    return *records;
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

// The players of the one-scan read: a read fills the units below unitsRead of each player
// and in each the soldier rows 1 to soldierCount; every other slot stays as ClearPlayers
// left it. The filled slots are checked one by one and held against those of the two
// passes; the others only need to be empty in both reads.
void CheckPlayers(const Players& players, const Players& twoPass) {
    for (int p = 0; p < kPlayerSlots; ++p) {
        const PlayerRecord& player = players[p];
        const PlayerRecord& reference = twoPass[p];
        Require(player.unitsRead >= 0 && player.unitsRead <= kUnitSlots, "unitsRead in range");
        bool same = true;
        ForEachFieldOfBoth(player, reference, [&](std::string_view, const auto& a, const auto& b) {
            if constexpr (!TableField<decltype(a)>) same &= a == b;
        });
        if (!same)
            RequireSameText(test::PlayerText(player), test::PlayerText(reference),
                            "the players of the one-scan read and of the two passes");
        for (int u = 0; u < kUnitSlots; ++u) {
            const UnitRecord& unit = player.units[u];
            if (u >= player.unitsRead) {
                Require(test::IsEmpty(unit) && test::IsEmpty(reference.units[u]),
                        "no unit beyond unitsRead");
                continue;
            }
            const bool tallied =
                p < kShownPlayers && player.InUse() && u < kShownUnits && unit.InUse();
            CheckUnit(unit, tallied);
            if (unit != reference.units[u])
                RequireSameText(test::UnitText(unit), test::UnitText(reference.units[u]),
                                "the units of the one-scan read and of the two passes");
        }
    }
}

// The host of a read: counts the calls the checks look at, and holds the clipboard text
// beside the War Belt list's lines, less the heading, each ended by CR LF as the clipboard
// takes them.
class CountingHost : public CoreHost {
public:
    int busy = 0;
    int summaryRead = 0;
    int playersTallied = 0;
    std::size_t listLines = 0;
    bool headingFirst = false;
    std::string listText;
    std::string clipboard;

    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    void SummaryRead() override { ++summaryRead; }
    void PlayersTallied() override { ++playersTallied; }
    void WarBeltReportOutdated() override {
        listLines = 0;
        listText.clear();
    }
    void WarBeltReportBegun() override { clipboard.clear(); }
    void WarBeltReportReady(const WarBeltReport& report) override {
        for (const std::string& line : report.listLines) {
            if (listLines++ == 0)
                headingFirst = line == kWarBeltHeading;
            else
                listText.append(line).append("\r\n");
        }
        clipboard = report.clipboardText;
    }
};

// The list holds the heading, 6 lines per reported player and 13 more; the clipboard text
// is the same lines less the heading, each ended by CR LF.
void CheckWarBelt(const Players& players, const CountingHost& host) {
    std::size_t reported = 0;
    for (int p = 0; p < kShownPlayers; ++p)
        if (players[p].InUse() &&
            (players[p].stance == "Attacker" || players[p].stance == "Defender"))
            ++reported;
    Require(host.listLines == 14 + 6 * reported, "War Belt list length");
    Require(host.headingFirst, "War Belt heading first");
    Require(host.listText == host.clipboard, "clipboard text is the list less its heading");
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

// Both ways of splitting lines give the same lines; the tabs' bits are those of the line.
void CheckLineSplitting(std::string_view bytes) {
    LineCursor plain(bytes), noting(bytes);
    LineTabs tabs;
    while (!plain.AtEnd()) {
        const std::string_view line = plain.Next();
        Require(!noting.AtEnd(), "both splitters reach the end together");
        Require(noting.Next(tabs) == line, "both splitters give the same line");
        Require(noting.offset() == plain.offset() && noting.lineNumber() == plain.lineNumber(),
                "both splitters stand at the same place");
        for (std::size_t at = 0; at < LineTabs::kBytes; ++at) {
            const bool bit = (tabs.words[at / 64] >> (at % 64)) & 1;
            Require(bit == (at < line.size() && line[at] == '\t'),
                    "a tab's bit is set, and no other");
        }
        Require(tabs.whole == (line.size() <= LineTabs::kBytes),
                "a line is whole when all its bytes have their bits");
    }
    Require(noting.AtEnd(), "both splitters reach the end together");
}

// The read as the two passes of a click run it: every line through ReadDataOverall, then
// ClearPlayers, ReadLogfile and ProcessData.
void CheckAgainstTwoPasses(std::string_view bytes, const BattleRecords& records,
                           const std::vector<ReadWarning>& warnings) {
    static BattleRecords& twoPass = SparedRecords();
    ReadWarnings first, second;
    ClearFields(twoPass.summary);
    // Without the statistics a click reads the summary from every line; the players, the
    // War Belt list and the clipboard keep the battle read before. That read is the first
    // pass again, so it is checked on a quarter of the inputs, chosen by their size so that
    // a replay checks what the run checked.
    const bool summaryAlone = bytes.size() % 4 == 0;
    BattleSummary firstPass;
    reference::ReadInTwoPasses(bytes, twoPass, &first, &second,
                               summaryAlone ? &firstPass : nullptr);
    if (records.summary != twoPass.summary)
        RequireSameText(test::SummaryText(records.summary), test::SummaryText(twoPass.summary),
                        "the summaries of the one-scan read and the two passes");

    if (summaryAlone) {
        CountingHost summaryHost;
        ReadOptions summaryOnly;
        summaryOnly.showStats = false;
        ReadBattleLogBytes(bytes, twoPass, summaryHost, summaryOnly);
        if (twoPass.summary != firstPass)
            RequireSameText(test::SummaryText(twoPass.summary), test::SummaryText(firstPass),
                            "the summary read alone and the first pass");
        Require(summaryHost.summaryRead == 1 && summaryHost.playersTallied == 0 &&
                    summaryHost.listLines == 0 && summaryHost.clipboard.empty(),
                "the summary read alone leaves the War Belt report");
    }

    // One comparison for both: the players of the two passes, kept through any summary read,
    // are those of the one-scan read.
    CheckPlayers(*records.players, *twoPass.players);

    // Each warning of the two passes is told once. Past the listed number the passes count
    // their surplus differently, so the lists are compared only below it.
    if (first.omitted > 0 || second.omitted > 0) return;
    std::vector<ReadWarning> expected = std::move(first.items);
    const std::size_t fromFirst = expected.size();
    for (ReadWarning& w : second.items) {
        bool known = false;
        for (std::size_t k = 0; k < fromFirst && !known; ++k)
            known = expected[k].line == w.line && expected[k].message == w.message;
        if (!known) expected.push_back(std::move(w));
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    Require(expected.size() == warnings.size(), "as many warnings as the two passes give");
    for (std::size_t i = 0; i < expected.size(); ++i)
        Require(expected[i].line == warnings[i].line && expected[i].message == warnings[i].message,
                "the warnings of the two passes");
}

// Every line of the input that can be a soldier row, read as one by the reader's own
// ReadDataSoldier (the line cursor noting tabs, the row cut from them): each stored row is
// the row as NextSoldierField cuts it. The input is read as soldier tables one after
// another, each ended by a short line as in a log; no log is built around it. The first
// tables' rows up to kMaxSoldierRows in all are held against the reference, the rest only read.
void CheckSoldierRows(std::string_view bytes) {
    // Each table writes the rows it stores and its count, all that is compared; nothing
    // needs clearing between tables.
    static UnitRecord& unit = WithTextMemory(*new UnitRecord);
    std::vector<std::string_view> lines;
    lines.reserve(kMaxSoldierRows + 1);
    std::size_t checked = 0;
    LineCursor log(bytes);
    log.Observe([](void* context, std::string_view line,
                   int) { static_cast<std::vector<std::string_view>*>(context)->push_back(line); },
                &lines);
    while (!log.AtEnd() && checked < kMaxSoldierRows) {
        lines.clear();
        std::string_view regel;
        ReadDataSoldier(regel, log, &unit, nullptr);
        // The rows, less the short line that ended the table, if it did.
        if (!lines.empty() && lines.back().size() < 2) lines.pop_back();
        const std::size_t stored = std::min<std::size_t>(lines.size(), kMaxSoldierRows);
        Require(unit.soldierCount == static_cast<int>(stored), "every row is stored");
        for (std::size_t r = 0; r < stored && checked < kMaxSoldierRows; ++r, ++checked) {
            const SoldierRecord cut = reference::CutWithNextSoldierField(lines[r]);
            if (unit.soldiers[r + 1] != cut)
                RequireSameText(test::SoldierText(unit.soldiers[r + 1]), test::SoldierText(cut),
                                "a soldier row and its cut by NextSoldierField");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The read skald-report makes: the records of a fresh log (the read clears the players),
    // both passes, the tally, the War Belt report and the army table of every shown slot.
    static BattleRecords& records = SparedRecords();
    ClearFields(records.summary);
    CountingHost host;
    const std::vector<ReadWarning> warnings = ReadBattleLogBytes(bytes, records, host);
    Require(host.busy == 0, "busy pointer calls balance");
    Require(host.summaryRead == 1 && host.playersTallied == 1, "each step announced once");
    int lastLine = 1;
    for (const ReadWarning& w : warnings) {
        Require(w.line >= lastLine, "warnings ordered by line, from line 1");
        lastLine = w.line;
    }
    CheckWarBelt(*records.players, host);
    CheckAgainstTwoPasses(bytes, records, warnings);
    CheckLineSplitting(bytes);
    CheckSoldierRows(bytes);

    // The table of a slot not in use is the same for any input: one of them is enough.
    bool emptySlotDrawn = false;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!(*records.players)[slot].InUse()) {
            if (emptySlotDrawn) continue;
            emptySlotDrawn = true;
        }
        const ArmyTable table = BuildArmyTable(*records.players, slot, ".");
        for (int row = 0; row < kArmyRows; ++row)
            Require(table.cells[row][0] == kArmyRowCaptions[row], "captions in column 0");
        for (const UnitPicture& picture : table.pictures) CheckPicture(picture);
    }
    return 0;
}
