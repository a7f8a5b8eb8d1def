// skald-report --standings: the standings across every log given (a folder: its battle logs),
// read on every core, as text, JSON or CSV; what could not be read is told in the order of
// the logs. With --versus, the record of two players across the same logs in their place.
#pragma once

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "report_options.h"
#include "report_writer.h"
#include "season/standings.h"

namespace skald::cli {

class StandingsCommand {
public:
    // A log named "-" is read from `in`.
    StandingsCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                     std::istream& in = std::cin);

    // Writes the standings and returns the exit status: a failure when any log could not
    // be read.
    int Run();

private:
    void AddToStandings(Standings& standings, const std::vector<std::string>& paths);
    void AddStreamToStandings(Standings& standings, const std::string& path);
    void WriteVersus(const Standings& standings);

    ReportOptions options_;
    std::ostream& out_;
    std::istream& in_;
    ReportWriter writer_;
};

}  // namespace skald::cli
