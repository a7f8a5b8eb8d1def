// One run of skald-report: reads each log given (or the unit production file) and writes
// its report, or the standings across all the logs; tells on standard error what could not
// be read and, after more than one log, how many were read, warned and failed.
#pragma once

#include <cstddef>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle_report.h"
#include "report_options.h"
#include "season/aliases.h"
#include "season/log_counts.h"
#include "season/standings.h"

namespace skald::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileFailure = 1;  // a file could not be read, or the report written

class StreamTurns;
struct ReportPiece;

class ReportCommand {
public:
    // A log named "-" is read from `in`.
    ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                  std::istream& in = std::cin);

    // Writes every report and returns the exit status. A log that cannot be read is told
    // about and the others are still reported; the first write that fails ends the run,
    // with "write error" and its reason on `err`.
    int Run();

    // The pieces of a run that following a folder shares.
    std::string_view ReportSeparator() const;  // of the scores in the reports' texts
    void WriteReport(const BattleReport& report, bool first);
    void TellFailure(const std::string& path, const std::string& reason);
    void TellWarnings(const std::string& path, const std::vector<ReadWarning>& warnings);
    int Finished(int status);
    int WriteFailed();

private:
    int ReportLogs();
    ReportPiece ReportPieceOf(std::size_t log, StreamTurns& streams, BattleReport& report) const;
    void WriteReportTo(const BattleReport& report, std::ostream& to) const;
    int ReportStandings();
    int WriteSite();
    std::optional<AliasFile> AliasesOfTheRun();
    AliasFile FindAliases() const;
    void AddToStandings(Standings& standings, const std::vector<std::string>& paths);
    int ReportUnitProd();
    void AddStreamToStandings(Standings& standings, const std::string& path);
    void TellCounts(const LogCounts& counts);

    ReportOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::istream& in_;
};

}  // namespace skald::cli
