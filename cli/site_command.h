// skald-report --html FOLDER: the battle archive of every log given (a folder: its battle
// logs) written into FOLDER as web pages, with the unit pictures of the working folder; what
// could not be read is told as for the standings.
#pragma once

#include <ostream>

#include "report_options.h"
#include "report_writer.h"

namespace skald::cli {

class SiteCommand {
public:
    SiteCommand(ReportOptions options, std::ostream& out, std::ostream& err);

    // Writes the site and returns the exit status: a failure when any log could not be read
    // or the site could not be written in full.
    int Run();

private:
    ReportOptions options_;
    std::ostream& err_;
    ReportWriter writer_;
};

}  // namespace skald::cli
