/*
 * Reads a battle log in two passes over the same bytes: the first fills the summary from every
 * line, the second, run only with showStats, fills the players, tallies them and builds the War
 * Belt report. The host is told as the stages are done, and the warnings of both passes come back
 * as one list in line order. ReadBattleLog puts the reading of the file in front.
 */
#include "battle_log.h"

#include <algorithm>
#include <set>
#include <utility>

#include "fate_tally.h"
#include "line_cursor.h"
#include "log_header.h"
#include "log_reader.h"
#include "war_belt_report.h"

namespace skald {

namespace {

// The header lines pass through ReadDataOverall twice, once in each pass; a warning about
// one of them is told once.
std::vector<ReadWarning> Merged(const ReadWarnings& first, const ReadWarnings& second) {
    std::vector<ReadWarning> all = first.Listing();
    std::set<std::pair<int, std::string>> known;
    for (const ReadWarning& w : all) known.emplace(w.line, w.message);
    for (const ReadWarning& w : second.Listing())
        if (!known.count({w.line, w.message})) all.push_back(w);
    // The sort is stable, so warnings about the same line keep their order, those of the first
    // pass before those only the second gave.
    std::stable_sort(all.begin(), all.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    return all;
}

}  // namespace

void ReadSummaryFromEveryLine(std::string_view bytes, BattleSummary& summary,
                              ReadWarnings* warnings) {
    LineCursor log(bytes);
    while (!log.AtEnd()) {
        const std::string_view regel = log.Next();
        ReadDataOverall(regel, summary, warnings, log.lineNumber());
    }
}

std::vector<ReadWarning> ReadBattleLogBytes(std::string_view bytes, BattleRecords& records,
                                            CoreHost& host, const ReadOptions& options) {
    ReadWarnings summaryWarnings;
    ReadSummaryFromEveryLine(bytes, records.summary, &summaryWarnings);
    host.SummaryRead();
    // Without stats the player records are left as they were and no report is built.
    if (!options.showStats) return summaryWarnings.Listing();

    ReadWarnings playerWarnings;
    // The order matters: the tally adds to the totals, so old ones must be cleared first, and the
    // report reads the totals that ProcessData computes.
    ClearPlayers(*records.players);
    ReadLogfile(bytes, records, host, &playerWarnings);
    ProcessData(*records.players);
    host.PlayersTallied();
    FillWarBeltList(*records.players, host, options.decimalSeparator);
    return Merged(summaryWarnings, playerWarnings);
}

BattleLogRead ReadBattleLog(const std::string& path, BattleRecords& records, CoreHost& host,
                            const ReadOptions& options) {
    FileBytes file = ReadFileBytes(path);
    BattleLogRead result;
    result.status = file.status;
    result.reason = std::move(file.reason);
    if (file.status != FileStatus::Read) return result;
    result.warnings = ReadBattleLogBytes(file.bytes, records, host, options);
    return result;
}

}  // namespace skald
