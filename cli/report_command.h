// One run of skald-report: reads each log given (or the unit production file) and writes
// its report; tells on standard error what could not be read.
#pragma once

#include <ostream>

#include "cli/report_options.h"

namespace skald::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileFailure = 1;  // a file could not be read, or the report written

class ReportCommand {
public:
    ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err);

    // Writes every report and returns the exit status. A log that cannot be read is told
    // about and the others are still reported.
    int Run();

private:
    int ReportLogs();
    int ReportUnitProd();
    int Finished(int status);

    ReportOptions options_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace skald::cli
