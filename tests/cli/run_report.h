// Runs skald-report in-process, as its main() does, and keeps what it writes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle_report.h"
#include "read/file_bytes.h"
#include "report_options.h"
#include "report_run.h"

namespace skald::cli::test {

// The status is the exit code the process would end with; out and err hold the whole text of the
// two streams.
struct ReportRun {
    int status = 0;
    std::string out;
    std::string err;
};

// `standardInput` is what a log named "-" reads.
inline ReportRun RunReport(const std::vector<std::string>& args,
                           const std::string& standardInput = "") {
    std::vector<const char*> argv{"skald-report"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    std::istringstream in(standardInput);
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    ReportRun run;
    run.status = line.exitCode ? *line.exitCode : cli::RunReport(line.options, out, err, in);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The report of the readable log at `path`.
inline BattleReport ReadBattleReport(const std::string& path, std::string_view decimalSeparator) {
    return ReadBattleReportBytes(path, ReadFileBytes(path), decimalSeparator);
}

inline std::string Fixture(const std::string& name) {
    return std::string(SKALD_CLI_FIXTURES) + "/" + name;
}

inline std::string FileText(const std::string& path) {
    // Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An expected output, with "@FIXTURES@" standing for the fixture folder.
inline std::string Golden(const std::string& name) {
    std::ifstream in(std::string(SKALD_GOLDEN) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string golden = text.str();
    const std::string placeholder = "@FIXTURES@";
    // Each pass searches from the start, so the loop ends only because the fixture folder's path
    // does not contain the placeholder itself.
    for (std::size_t at; (at = golden.find(placeholder)) != std::string::npos;)
        golden.replace(at, placeholder.size(), SKALD_CLI_FIXTURES);
    return golden;
}

}  // namespace skald::cli::test
