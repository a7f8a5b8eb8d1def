// skald-report: the battle summary, army tables and War Belt report of battle logs, as text,
// forum formats, JSON or CSV.
#include <iostream>
#include <string>
#include <vector>

#include "output_file.h"
#include "report_options.h"
#include "report_run.h"
#include "standard_streams.h"
#include "windows_arguments.h"

int main(int argc, char** argv) {
    using namespace skald::cli;
    UseBinaryStandardStreams();
    OutputFile standardOutput(1);
    std::ostream out(&standardOutput);
#ifdef _WIN32
    const std::vector<std::string> args = WithWindowsConventions(Utf8Arguments(argc, argv));
#else
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
#endif
    const CommandLine line = ParseCommandLine(args, out, std::cerr);
    if (line.exitCode) return FinishOutput(out, std::cerr, *line.exitCode);
    return RunReport(line.options, out, std::cerr);
}
