#include "report_options.h"

#include <CLI/CLI.hpp>
#include <map>

#include "locale_separator.h"

namespace skald::cli {

namespace {

constexpr int kBadArguments = 2;

constexpr const char* kUsage =
    "Usage: skald-report [--json] LOG...\n"
    "       skald-report --format text|bbcode|markdown|json|csv LOG...\n"
    "       skald-report --standings [--by player|clan|unit] [--aliases FILE]\n"
    "                    [--format text|json|csv] LOG|FOLDER...\n"
    "       skald-report --unit-prod FILE\n"
    "       skald-report --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Prints, for each battle log, the battle summary, the army table of every player and\n"
    "the War Belt report as it goes to the clipboard, as text for a terminal of 120\n"
    "columns. Reads files only; writes none.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT   text (the default), bbcode or markdown (the army tables and the\n"
    "                    War Belt report for a forum post), json (one JSON document per\n"
    "                    log, one per line) or csv (one line per unit of every log)\n"
    "  --json            the same as --format json\n"
    "  --standings       one line per player name across all the logs: battles, sides,\n"
    "                    wins, the sums of cost, worth and victorious worth, and the\n"
    "                    scores over them; a FOLDER stands for its internet*.log files\n"
    "  --by WHAT         the standings by player (the default), by clan (the tag in\n"
    "                    square brackets at the start of a name: a battle counts once\n"
    "                    for a clan) or by unit type of each player and clan\n"
    "  --aliases FILE    lines \"Alias = Name\": an alias counts as the name; without it,\n"
    "                    the skald-aliases.txt of the first FOLDER that has one\n"
    "  --unit-prod FILE  the rows of a unit production table as a JSON array\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Scores are written with the decimal separator of the system's locale (LC_ALL,\n"
    "LC_NUMERIC, LANG), except where they are plain numbers (CSV, the JSON of the\n"
    "standings), which always have a point. Read warnings go to standard error as\n"
    "FILE:LINE: message; with more than one log, a last line there counts the logs\n"
    "read, those with warnings and those that failed.\n"
    "\n"
    "Exit status: 0 when every file was read, 1 when a file could not be read,\n"
    "2 for bad arguments.\n";

const std::map<std::string, ReportMode> kFormats = {
    {"text", ReportMode::Text}, {"bbcode", ReportMode::BBCode}, {"markdown", ReportMode::Markdown},
    {"json", ReportMode::Json}, {"csv", ReportMode::Csv},
};

bool StandingsTake(ReportMode mode) {
    return mode == ReportMode::Text || mode == ReportMode::Json || mode == ReportMode::Csv;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
    CommandLine result;
    ReportOptions& options = result.options;
    auto usageError = [&](const std::string& reason) {
        err << kProgramName << ": " << reason << '\n'
            << kUsage << "Try 'skald-report --help' for more information.\n";
        result.exitCode = kBadArguments;
        return result;
    };

    CLI::App app(kProgramName, kProgramName);
    app.set_help_flag();  // --help is answered below, with the text above
    bool help = false, version = false, json = false;
    std::string format;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_flag("--json", json);
    app.add_flag("--standings", options.standings);
    CLI::Option* formatOption =
        app.add_option("--format", format)
            ->check(CLI::IsMember({"text", "bbcode", "markdown", "json", "csv"}));
    CLI::Option* unitProd = app.add_option("--unit-prod", options.unitProdFile);
    std::string by;
    CLI::Option* byOption =
        app.add_option("--by", by)->check(CLI::IsMember({"player", "clan", "unit"}));
    CLI::Option* aliases = app.add_option("--aliases", options.aliasesFile);
    app.add_option("LOG", options.logs);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    if (help) {
        out << kUsage << kHelp;
        result.exitCode = 0;
        return result;
    }
    if (version) {
        out << kProgramName << ' ' << SKALD_VERSION << '\n';
        result.exitCode = 0;
        return result;
    }
    const bool formatGiven = formatOption->count() > 0;
    if (unitProd->count() > 0) {
        if (json || formatGiven || options.standings || !options.logs.empty())
            return usageError(
                "--unit-prod takes neither --json, --format, --standings nor "
                "battle logs");
        options.mode = ReportMode::UnitProd;
    } else if (options.logs.empty()) {
        return usageError("no battle log given");
    } else {
        options.mode = formatGiven ? kFormats.at(format) : ReportMode::Text;
        if (json && formatGiven && options.mode != ReportMode::Json)
            return usageError("--json contradicts --format " + format);
        if (json) options.mode = ReportMode::Json;
        if (options.standings && !StandingsTake(options.mode))
            return usageError("--standings are written as text, json or csv");
        if (!options.standings && (byOption->count() > 0 || aliases->count() > 0))
            return usageError("--by and --aliases go with --standings");
        if (by == "clan") options.standingsBy = StandingsBy::Clan;
        if (by == "unit") options.standingsBy = StandingsBy::Unit;
    }
    options.decimalSeparator = SystemDecimalSeparator();
    return result;
}

}  // namespace skald::cli
