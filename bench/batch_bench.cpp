// The batch modes of skald-report on every core against the floor of the batch: the same
// generated logs split into lines on one core (bench/generated_logs.h), divided by the cores
// the process may run on. Each mode runs in-process as skald-report's main() runs it, with
// its output thrown away (the site written into a temporary folder), on every core and, for
// the text and the site, on one thread beside it. Interleaved in random order
// (bench/interleaved_runs.h); scripts/bench.sh turns the ratios into the goals:
//
//   text on every core           at most 2 times the line split divided by the cores
//   --html on every core         at most 3 times the same
//   --standings on every core    at most 1.5 times the same
//   json, csv, bbcode, markdown  shown against the same floor
//
// and, for the cost of one log, the text report on one thread of the smallest log (the
// two-player duel of the tests, 2.8 KB, given 200 times in a run) and of the largest
// (bench/full_battle_log.h, 800 KB, given 4 times), against the line split of the same files:
// at most 1.3 times, so that no fixed cost of a report weighs on a small log.
//
// SKALD_BENCH_LOGS sets the number of generated logs (10,000 unless set).
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "full_battle_log.h"
#include "generated_logs.h"
#include "interleaved_runs.h"
#include "report_options.h"
#include "report_run.h"

namespace {

using namespace skald;
using namespace skald::bench;

// Output that goes nowhere, as to /dev/null but without the system calls.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

int LogCount() {
    const char* set = std::getenv("SKALD_BENCH_LOGS");
    const int logs = set ? std::atoi(set) : 10000;
    return logs > 0 ? logs : 10000;
}

// skald-report with `arguments` and then the logs, as main() runs it.
void RunReport(const std::vector<std::string>& arguments, const std::vector<std::string>& logs) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(), logs.begin(), logs.end());
    Discard nowhere;
    std::ostream out(&nowhere), err(&nowhere);
    const cli::CommandLine line = cli::ParseCommandLine(all, out, err);
    if (line.exitCode) throw std::runtime_error("bad arguments");
    if (cli::RunReport(line.options, out, err) != cli::kExitSuccess)
        throw std::runtime_error("the report failed");
}

// `path` `times` times over.
std::vector<std::string> Repeated(const std::string& path, std::size_t times) {
    return std::vector<std::string>(times, path);
}

}  // namespace

int main(int argc, char** argv) {
    const LogFolder folder(LogCount());
    const std::vector<std::string> logs = folder.First(static_cast<std::size_t>(LogCount()));
    const std::string site = (folder.Path() / "site").string();
    auto report = [&](std::vector<std::string> arguments) {
        return [&logs, arguments] { RunReport(arguments, logs); };
    };
    const std::vector<std::string> smallest = Repeated(SKALD_SMALLEST_LOG, 200);
    const std::vector<std::string> largest = Repeated(FullBattleLogFile().string(), 4);
    const std::vector<std::string> oneThread = {"--width", "120", "--jobs", "1"};
    const std::vector<Subject> subjects = {
        {"line_split", [&] { SplitLines(logs); }},
        {"smallest_split", [&] { SplitLines(smallest); }},
        {"smallest_text", [&] { RunReport(oneThread, smallest); }},
        {"largest_split", [&] { SplitLines(largest); }},
        {"largest_text", [&] { RunReport(oneThread, largest); }},
        {"text", report({"--width", "120"})},
        {"text_one", report({"--width", "120", "--jobs", "1"})},
        {"json", report({"--json"})},
        {"csv", report({"--format", "csv"})},
        {"bbcode", report({"--format", "bbcode"})},
        {"markdown", report({"--format", "markdown"})},
        {"html", report({"--html", site})},
        {"html_one", report({"--html", site, "--jobs", "1"})},
        {"standings", report({"--standings"})},
        {"standings_one", report({"--standings", "--jobs", "1"})},
    };
    return RunBenchmarks(argc, argv, subjects,
                         {{"text", "line_split"},
                          {"text", "text_one"},
                          {"text_one", "line_split"},
                          {"json", "line_split"},
                          {"csv", "line_split"},
                          {"bbcode", "line_split"},
                          {"markdown", "line_split"},
                          {"html", "line_split"},
                          {"html", "html_one"},
                          {"html_one", "line_split"},
                          {"standings", "line_split"},
                          {"standings", "standings_one"},
                          {"standings_one", "line_split"},
                          {"smallest_text", "smallest_split"},
                          {"largest_text", "largest_split"}},
                         5);
}
