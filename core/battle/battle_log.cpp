#include "battle/battle_log.h"

#include <algorithm>
#include <new>
#include <tuple>
#include <utility>

#include "battle/fate_tally.h"
#include "battle/war_belt_report.h"
#include "read/line_cursor.h"
#include "read/log_header.h"
#include "read/log_reader.h"

namespace skald {

namespace {

// The header lines pass through ReadDataOverall twice, once in each pass; a warning about
// one of them is told once. A hostile log holds a thousand warnings in each list, so they
// are moved, not copied, and looked up through an index of the first list.
std::vector<ReadWarning> Merged(ReadWarnings&& first, ReadWarnings&& second) {
    std::vector<ReadWarning> all = std::move(first).Listing();
    const auto before = [&all](std::size_t a, std::size_t b) {
        return std::tie(all[a].line, all[a].message) < std::tie(all[b].line, all[b].message);
    };
    std::vector<std::size_t> known(all.size());
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = i;
    std::sort(known.begin(), known.end(), before);
    for (ReadWarning& w : std::move(second).Listing()) {
        const auto at = std::lower_bound(
            known.begin(), known.end(), w, [&all](std::size_t k, const ReadWarning& x) {
                return std::tie(all[k].line, all[k].message) < std::tie(x.line, x.message);
            });
        const bool told =
            at != known.end() && all[*at].line == w.line && all[*at].message == w.message;
        if (!told) all.push_back(std::move(w));
    }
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

namespace {

struct SummaryPass {
    BattleSummary& summary;
    ReadWarnings& warnings;
};

void ApplyToSummary(void* context, std::string_view regel, int lineNumber) {
    auto* pass = static_cast<SummaryPass*>(context);
    ReadDataOverall(regel, pass->summary, &pass->warnings, lineNumber);
}

// A full read in one scan of the lines. Its result is that of the two passes a click runs
// (every line through ReadDataOverall, then ReadLogfile): the summary sees every line as the
// first pass does while the player section is read, and the header lines are applied once
// more at the end, as the second pass applies them after the first.
std::vector<ReadWarning> ReadFull(std::string_view bytes, BattleRecords& records, CoreHost& host) {
    ReadWarnings summaryWarnings, playerWarnings;
    SummaryPass pass{records.summary, summaryWarnings};
    ClearWrittenPlayers(*records.players);
    LineCursor log(bytes);
    bool headerEnded = false;
    std::size_t headerBytes = 0;
    {
        const BusyPointer busy(host);
        host.Repaint();
        log.Observe(&ApplyToSummary, &pass, &HeaderKeyFirstBytes());
        headerEnded = ReadHeaderLines(log, nullptr, &playerWarnings);
        headerBytes = log.offset();
        host.Repaint();
        if (headerEnded) ReadPlayerSection(log, *records.players, &playerWarnings);
        while (!log.AtEnd()) log.Next();
    }
    host.SummaryRead();
    if (headerEnded) {
        LineCursor header(bytes.substr(0, headerBytes));
        ReadHeaderLines(header, &records.summary, nullptr);
    }
    return Merged(std::move(summaryWarnings), std::move(playerWarnings));
}

// What follows the reading of the lines: the tally, the window's drawing, the report.
void TallyAndReport(BattleRecords& records, CoreHost& host, const ReadOptions& options) {
    ProcessData(*records.players);
    host.PlayersTallied();
    if (options.warBeltReport) FillWarBeltList(*records.players, host, options.decimalSeparator);
}

std::vector<ReadWarning> ReadSummaryOnly(std::string_view bytes, BattleRecords& records,
                                         CoreHost& host) {
    ReadWarnings warnings;
    ReadSummaryFromEveryLine(bytes, records.summary, &warnings);
    host.SummaryRead();
    return warnings.Listing();
}

}  // namespace

std::vector<ReadWarning> ReadBattleLogBytes(std::string_view bytes, BattleRecords& records,
                                            CoreHost& host, const ReadOptions& options) {
    if (!options.showStats) return ReadSummaryOnly(bytes, records, host);
    std::vector<ReadWarning> warnings = ReadFull(bytes, records, host);
    TallyAndReport(records, host, options);
    return warnings;
}

BattleLogRead ReadBattleLog(const std::string& path, BattleRecords& records, CoreHost& host,
                            const ReadOptions& options) {
    BattleLogRead result;
    try {
        FileBytes file = ReadFileBytes(path, options.fileLimit);
        result.status = file.status;
        result.reason = std::move(file.reason);
        if (file.status != FileStatus::Read) return result;
        if (!options.showStats) {
            result.warnings = ReadSummaryOnly(file.bytes, records, host);
            return result;
        }
        result.warnings = ReadFull(file.bytes, records, host);
        // The bytes are given back before the host draws the players and the report: the
        // records hold all that is drawn, and a long text is not held a third time.
        std::string().swap(file.bytes);
        TallyAndReport(records, host, options);
    } catch (const std::bad_alloc&) {
        // The bytes are given back by now; what is left of the read is small enough to tell.
        result = BattleLogRead{};
        result.status = FileStatus::CannotRead;
        result.reason = kOutOfMemoryReason;
    }
    return result;
}

}  // namespace skald
