// skald-report: the battle summary, army tables and War Belt report of battle logs, as text
// or JSON.
#include <iostream>

#include "report_command.h"
#include "report_options.h"

int main(int argc, char** argv) {
    const skald::cli::CommandLine line =
        skald::cli::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.exitCode) return *line.exitCode;
    return skald::cli::ReportCommand(line.options, std::cout, std::cerr).Run();
}
