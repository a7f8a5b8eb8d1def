// The command line of skald-report: what to report on and how.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace skald::cli {

inline constexpr const char* kProgramName = "skald-report";

enum class ReportMode {
    Text,      // summary, army tables and War Belt report, for a terminal
    Json,      // one JSON document per log, one per line
    UnitProd,  // the rows of a unit production file as a JSON array
    BBCode,    // army tables and War Belt report for a forum that reads BBCode
    Markdown,  // the same in Markdown
    Csv,       // one line per unit of every log, with a header line
};

// What the standings have a row for.
enum class StandingsBy { Player, Clan, Unit };

struct ReportOptions {
    ReportMode mode = ReportMode::Text;
    // Standings across all the logs instead of a report per log, as Text, Json or Csv; a
    // folder among the logs stands for its battle logs.
    bool standings = false;
    StandingsBy standingsBy = StandingsBy::Player;
    // The alias file of the standings; without one, that of the first FOLDER given that has
    // a skald-aliases.txt.
    std::string aliasesFile;
    // --versus: the two players whose record across the logs is reported, as given (the
    // aliases apply to them too); empty otherwise.
    std::vector<std::string> versus;
    // --html: the folder a battle archive of the logs is written into, as web pages.
    std::string siteFolder;
    std::vector<std::string> logs;  // as given, in order; "-" is standard input
    std::string unitProdFile;
    // Follows this folder instead: the report of each new log as it is finished, until
    // interrupted; the logs in it already are reported too when `fromStart`.
    std::string followFolder;
    bool fromStart = false;
    std::string decimalSeparator = ".";
    // --verbose: the count of the logs read on standard error also after a run that went well.
    bool verbose = false;
    std::size_t width = 120;  // the columns of the text report, which its army tables fit
    // Logs read at a time; 0 for one per processor the process may run on. The output is
    // the same for any number.
    int jobs = 0;
};

struct CommandLine {
    ReportOptions options;
    // Set when the run ends with the parsing: 0 after --help or --version (written to
    // `out`), 2 after bad arguments (one line naming the option and what is wrong, and where
    // to find help, written to `err`).
    std::optional<int> exitCode;
};

// Parses the arguments; on success the decimal separator is the system locale's and the
// width, unless --width gives it, that of the terminal on standard output (ReportWidth).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                             std::ostream& err);
// The same for main()'s arguments, the program's name first.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace skald::cli
