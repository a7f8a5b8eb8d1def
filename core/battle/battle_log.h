// The reading of one battle log as a click on it runs it, shared by the window, the command
// line tool, the tests, the benchmarks and the fuzzers: every line through ReadDataOverall,
// then, when the statistics are asked for, ClearPlayers, ReadLogfile, ProcessData and the
// War Belt report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core_host.h"
#include "read/battle_records.h"
#include "read/file_bytes.h"
#include "read/read_warnings.h"

namespace skald {

struct BattleLogRead {
    FileStatus status = FileStatus::Read;
    std::string reason;                 // why the file could not be read; empty when it was
    std::vector<ReadWarning> warnings;  // of both passes, by line, each told once
};

struct ReadOptions {
    bool showStats = true;               // "Show immediatly stats": read players, tally, report
    std::string decimalSeparator = ".";  // for the scores of the report
    // Whether the War Belt report is made and handed to the host: a reader of the records
    // alone (the standings, the CSV rows) goes without it.
    bool warBeltReport = true;
    std::uint64_t fileLimit = kMaxFileBytes;  // a larger file is refused before it is read
};

// Reads the log at `path` into `records`. When the file cannot be read nothing is touched
// and the status says why. `host` sees the summary read (SummaryRead), the players tallied
// (PlayersTallied) and then the War Belt report. When memory runs out on the way (in the
// read or in what the host draws meanwhile), the read stops with the status CannotRead and
// kOutOfMemoryReason; the records may then hold part of the read, and the caller that shows
// them puts back what it showed.
BattleLogRead ReadBattleLog(const std::string& path, BattleRecords& records, CoreHost& host,
                            const ReadOptions& options = {});

// The same for the bytes of a log already in memory; returns the warnings.
std::vector<ReadWarning> ReadBattleLogBytes(std::string_view bytes, BattleRecords& records,
                                            CoreHost& host, const ReadOptions& options = {});

// Every line of `bytes` through ReadDataOverall: the summary as the summary panel shows it,
// with a header key that occurs after the header taking its last value.
void ReadSummaryFromEveryLine(std::string_view bytes, BattleSummary& summary,
                              ReadWarnings* warnings);

}  // namespace skald
