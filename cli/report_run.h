// One run of skald-report: the command its options ask for, a report of each log, the
// standings across them, their site, or the follow of a folder.
#pragma once

#include <iostream>
#include <ostream>

#include "exit_status.h"
#include "report_options.h"

namespace skald::cli {

// Runs the command and returns its exit status. A log named "-" is read from `in`.
int RunReport(const ReportOptions& options, std::ostream& out, std::ostream& err,
              std::istream& in = std::cin);

}  // namespace skald::cli
