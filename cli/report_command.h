// skald-report LOG...: reads each log given and writes its report (or, with --unit-prod, the
// rows of the unit production file); tells on standard error what could not be read and,
// after more than one log, how many were read, warned and failed.
#pragma once

#include <cstddef>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "exit_status.h"
#include "report_options.h"
#include "report_writer.h"

namespace skald::cli {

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

private:
    int ReportLogs();
    void ListLogs();
    ReportPiece ReportPieceOf(std::size_t log, StreamTurns& streams, BattleReport& report) const;
    int ReportUnitProd();

    ReportOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::istream& in_;
    ReportWriter writer_;
    // The logs of the run, a FOLDER given standing for its logs; beside each, why the folder
    // it stands for could not be listed ("" for a log).
    std::vector<std::string> logs_;
    std::vector<std::string> folderFailures_;
};

}  // namespace skald::cli
