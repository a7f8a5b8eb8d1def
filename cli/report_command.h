// skald-report LOG...: reads each log given and writes its report (or, with --unit-prod, the
// rows of the unit production file); tells on standard error what could not be read and,
// after more than one log, how many were read, warned and failed.
#pragma once

#include <iostream>
#include <ostream>
#include <string>

#include "exit_status.h"
#include "report_options.h"
#include "report_writer.h"
#include "season/log_counts.h"

namespace skald::cli {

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
    bool ReportLog(const std::string& path, LogCounts& counts);
    int ReportUnitProd();

    ReportOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::istream& in_;
    ReportWriter writer_;
};

}  // namespace skald::cli
