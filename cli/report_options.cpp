/*
 * Turns the arguments into a ReportOptions in two passes: ReadArguments collects the texts as
 * typed, then OptionsOf checks them against each other and converts them. Both passes refuse input
 * by throwing BadArgument, which ParseCommandLine turns into a message and an exit code. Help and
 * version are answered between the passes, so they win over options that contradict each other but
 * not over an argument that cannot be read. The locale is taken last, for a run that goes ahead.
 */
#include "report_options.h"

#include <charconv>
#include <map>

#include "locale_separator.h"
#include "report_width.h"

namespace skald::cli {

namespace {

constexpr int kBadArguments = 2;
constexpr std::size_t kMostColumns = 10000;
constexpr int kMostJobs = 1024;

constexpr const char* kUsage =
    "Usage: skald-report [--json] [--width N] [--verbose] LOG|FOLDER...\n"
    "       skald-report --format text|bbcode|markdown|json|csv [--width N]\n"
    "                    [--verbose] LOG|FOLDER...\n"
    "       skald-report --standings [--by player|clan|unit] [--aliases FILE]\n"
    "                    [--format text|json|csv] LOG|FOLDER...\n"
    "       skald-report --versus NAME1 NAME2 [--aliases FILE] [--format text|json]\n"
    "                    LOG|FOLDER...\n"
    "       skald-report --follow FOLDER [--from-start] [--format FORMAT]\n"
    "       skald-report --html OUTDIR [--aliases FILE] LOG|FOLDER...\n"
    "       skald-report --unit-prod FILE\n"
    "       skald-report --help | --version\n";

// Begins with an empty line because --help writes it straight after kUsage. The option names,
// formats and defaults told here are plain text, not built from the tables below: a change to
// kFormats or to the maps in ReadOption has to be made here too.
constexpr const char* kHelp =
    "\n"
    "Prints, for each battle log, the battle summary, the army table of every player\n"
    "and the War Belt report as it goes to the clipboard. A LOG of - is read from\n"
    "standard input; a pipe or a device named as a LOG is read too. Reads files\n"
    "only; writes none but the site that --html asks for.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT   text (the default), bbcode or markdown (the army tables and\n"
    "                    the War Belt report for a forum post), json (one JSON\n"
    "                    document per log, one per line) or csv (one line per unit\n"
    "                    of every log)\n"
    "  --json            the same as --format json\n"
    "  --width N         the columns of the text: army tables wider than that are\n"
    "                    split into blocks, longer lines cut with an ellipsis\n"
    "                    (default: the terminal's width, or COLUMNS, on a\n"
    "                    terminal; 120 otherwise)\n"
    "  --standings       one line per player name across all the logs: battles,\n"
    "                    sides, wins, the sums of cost, worth and victorious worth,\n"
    "                    and the scores over them; a FOLDER stands for its\n"
    "                    internet*.log files\n"
    "  --by WHAT         the standings by player (the default), by clan (the tag in\n"
    "                    square brackets at the start of a name: a battle counts\n"
    "                    once for a clan) or by unit type of each player and clan\n"
    "  --versus A B      every battle where the players A and B both fought, against\n"
    "                    each other or side by side, with who won and both War Belt\n"
    "                    scores, and the record of each\n"
    "  --aliases FILE    lines \"Alias = Name\": an alias counts as the name; without\n"
    "                    it, the skald-aliases.txt of the first FOLDER that has one\n"
    "  --follow FOLDER   waits for new battle logs in FOLDER and prints the report\n"
    "                    of each as soon as the game has finished writing it, until\n"
    "                    Ctrl+C; with --format json one document per line\n"
    "  --from-start      with --follow: the logs already in FOLDER first\n"
    "  --html OUTDIR     writes a battle archive of the logs as web pages into\n"
    "                    OUTDIR (new, empty, or a site written before): the\n"
    "                    standings of the players and clans, a page per battle,\n"
    "                    player and clan\n"
    "  --jobs N          read N logs at a time, with any of the above but --follow\n"
    "                    (default: one per processor the program may run on); the\n"
    "                    output is the same for any N\n"
    "  --unit-prod FILE  the rows of a unit production table as a JSON array\n"
    "  --verbose         the count of the logs read on standard error also when none\n"
    "                    warned or failed\n"
    "  -h, --help        print this help and exit (on Windows, /? too)\n"
    "  --version         print the version and exit\n"
    "  --                what follows is a LOG, even when it begins with -\n"
    "\n"
    "Scores are written with the decimal separator of the system's locale (LC_ALL,\n"
    "LC_NUMERIC, LANG), except where they are plain numbers (CSV, the JSON of the\n"
    "standings), which always have a point. Read warnings go to standard error as\n"
    "FILE:LINE: message; with more than one log, when one warned or failed (or with\n"
    "--verbose), a last line there counts the logs read, those with warnings and\n"
    "those that failed. A FOLDER stands for its internet*.log files in every mode; a\n"
    "file that holds no battle log is told as \"FILE: not a battle log\" and fails the\n"
    "run.\n"
    "\n"
    "Exit status: 0 when every file was read, 1 when a file could not be read or the\n"
    "report could not be written, 2 for bad arguments.\n";

// Serves --format in every mode that takes it. A format added here is accepted for plain reports
// at once, but refused for the standings until StandingsTake lists it, and for --versus, which
// lets only text and json through.
const std::map<std::string, ReportMode, std::less<>> kFormats = {
    {"text", ReportMode::Text}, {"bbcode", ReportMode::BBCode}, {"markdown", ReportMode::Markdown},
    {"json", ReportMode::Json}, {"csv", ReportMode::Csv},
};

bool StandingsTake(ReportMode mode) {
    return mode == ReportMode::Text || mode == ReportMode::Json || mode == ReportMode::Csv;
}

// What the arguments say, before they are checked against each other.
struct Arguments {
    bool help = false, version = false, json = false, standings = false, fromStart = false,
         verbose = false;
    // Each keeps the text as typed. Unset means the option was not given, while an empty string
    // means it was given an empty value, as in "--html="; OptionsOf tells the two apart.
    std::optional<std::string> format, unitProd, width, by, aliases, follow, html, jobs;
    // Empty or exactly two long. Whether --versus was given is judged by this length, so two empty
    // names still count as given.
    std::vector<std::string> versus;  // the two names after --versus
    std::vector<std::string> logs;
};

// An argument that is not what its option needs; the text names the option.
struct BadArgument {
    std::string reason;
};

// Sets the option `name` from `args`; a value option takes `inlineValue` (after "=") or the
// next argument, which `next` then steps past.
void ReadOption(std::string_view name, std::optional<std::string_view> inlineValue,
                const std::vector<std::string>& args, std::size_t& next, Arguments& a) {
    // Both maps point into `a`, so they are built anew on each call and hold for that one
    // Arguments only.
    const std::map<std::string_view, bool*, std::less<>> flags = {
        {"--help", &a.help},           {"--version", &a.version},      {"--json", &a.json},
        {"--standings", &a.standings}, {"--from-start", &a.fromStart}, {"--verbose", &a.verbose}};
    // Beside each target stands the end of the sentence told when the value is missing: "--width"
    // gives "--width needs a number of columns".
    const std::map<std::string_view, std::pair<std::optional<std::string>*, const char*>,
                   std::less<>>
        values = {{"--format", {&a.format, "a format: text, bbcode, markdown, json or csv"}},
                  {"--width", {&a.width, "a number of columns"}},
                  {"--jobs", {&a.jobs, "a number of logs to read at a time"}},
                  {"--unit-prod", {&a.unitProd, "a file"}},
                  {"--by", {&a.by, "player, clan or unit"}},
                  {"--aliases", {&a.aliases, "a file"}},
                  {"--follow", {&a.follow, "a folder"}},
                  {"--html", {&a.html, "a folder to write the site into"}}};
    if (const auto flag = flags.find(name); flag != flags.end()) {
        // An empty inline value is refused as well: "--json=" has a value, though one of no
        // length.
        if (inlineValue) throw BadArgument{std::string(name) + " takes no value"};
        *flag->second = true;
        return;
    }
    const auto value = values.find(name);
    if (value == values.end()) throw BadArgument{"unknown option '" + std::string(name) + "'"};
    std::optional<std::string>& target = *value->second.first;
    // The other value options may be repeated, and the last one given stays.
    if (name == "--unit-prod" && target) throw BadArgument{"--unit-prod names one file only"};
    // An inline value is taken whatever it holds, so "--aliases=-names.txt" works. A separate one
    // may not begin with "-" unless it is "-" alone: in "--width --json" the second is left unread
    // and --width is told to need a value. An empty separate argument is taken as an empty value.
    if (inlineValue)
        target = std::string(*inlineValue);
    else if (next < args.size() && !(args[next].size() > 1 && args[next][0] == '-'))
        target = args[next++];
    else
        throw BadArgument{std::string(name) + " needs " + value->second.second};
}

// Options and logs as given: "--name value", "--name=value", "-h", "--" before logs that
// begin with "-", and "-" for standard input. A later --format or --width wins.
Arguments ReadArguments(const std::vector<std::string>& args) {
    Arguments a;
    bool onlyLogs = false;
    for (std::size_t next = 0; next < args.size();) {
        // `next` is stepped past the argument before it is looked at, so the branches below and
        // ReadOption find a value at args[next].
        const std::string& arg = args[next++];
        // Tested before the options, so that after "--" everything is a log, even a second "--" or
        // "-h". An empty argument is a log too, which also keeps arg[0] from being asked of an
        // empty string.
        if (onlyLogs || arg == "-" || arg.empty() || arg[0] != '-') {
            a.logs.push_back(arg);
        } else if (arg == "--") {
            onlyLogs = true;
        } else if (arg == "-h") {
            a.help = true;
        } else if (arg == "--versus") {
            // Two values, taken as they stand: a player's name may begin with "-".
            if (!a.versus.empty()) throw BadArgument{"--versus is given twice"};
            // With the arguments "--versus A", `next` is 1 and 3 > 2 refuses them; with "--versus
            // A B", 3 > 3 is false and both names are there.
            if (next + 2 > args.size()) throw BadArgument{"--versus needs two player names"};
            a.versus = {args[next], args[next + 1]};
            next += 2;
        } else if (arg.rfind("--", 0) != 0) {
            // Reached by a single dash with anything but "h" after it, such as "-x" or "-help":
            // short options are not bundled.
            throw BadArgument{"unknown option '" + arg + "'"};
        } else {
            // Cut at the first "=", so "--aliases=a=b.txt" has the value "a=b.txt". Without one,
            // `equals` is npos and the name is the whole argument. The views point into `args`,
            // which outlives the call; ReadOption copies the value it keeps.
            const std::size_t equals = arg.find('=');
            const std::string_view name = std::string_view(arg).substr(0, equals);
            std::optional<std::string_view> value;
            if (equals != std::string::npos) value = std::string_view(arg).substr(equals + 1);
            ReadOption(name, value, args, next, a);
        }
    }
    return a;
}

StandingsBy StandingsByOf(const std::string& text) {
    if (text == "player") return StandingsBy::Player;
    if (text == "clan") return StandingsBy::Clan;
    if (text == "unit") return StandingsBy::Unit;
    throw BadArgument{"--by: '" + text + "' is not one of player, clan or unit"};
}

std::size_t WidthOf(const std::string& text) {
    std::size_t width = 0;
    // from_chars skips no spaces, takes no "+" and does not depend on the locale. "80x" is read as
    // 80 but stops before the "x", so `end` is not the end of the text and it is refused. A number
    // too large for the type comes back as an error rather than wrapped.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || width < 1 ||
        width > kMostColumns)
        throw BadArgument{"--width: '" + text + "' is not a number of columns from 1 to " +
                          std::to_string(kMostColumns)};
    return width;
}

int JobsOf(const std::string& text) {
    int jobs = 0;
    // Read as in WidthOf, but into a signed type: "-3" is read as a number and then refused by the
    // lower bound.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || jobs < 1 ||
        jobs > kMostJobs)
        throw BadArgument{"--jobs: '" + text + "' is not a number of logs from 1 to " +
                          std::to_string(kMostJobs)};
    return jobs;
}

// `options` arrives with the logs, --jobs and --verbose already filled in by OptionsOf; what is
// set here is added to them.
ReportOptions VersusOptionsOf(const Arguments& a, ReportOptions options) {
    if (a.standings || a.by || a.unitProd || a.follow || a.fromStart || a.html || a.width)
        throw BadArgument{"--versus takes only --aliases, --format and battle logs or folders"};
    if (a.logs.empty()) throw BadArgument{"no battle log given"};
    options.versus = a.versus;
    if (a.aliases) options.aliasesFile = *a.aliases;
    if (a.json) options.mode = ReportMode::Json;
    if (a.format) {
        const auto format = kFormats.find(*a.format);
        // The end of the table is tested first, since an unknown format has no entry whose mode
        // could be read.
        if (format == kFormats.end() ||
            (format->second != ReportMode::Text && format->second != ReportMode::Json))
            throw BadArgument{"--versus is written as text or json, not '" + *a.format + "'"};
        options.mode = format->second;
    }
    return options;
}

// The options the arguments ask for, checked against each other.
ReportOptions OptionsOf(const Arguments& a) {
    // An empty value names nothing: it would quietly be taken as the option not given.
    if (a.html && a.html->empty())
        throw BadArgument{"--html needs the folder to write the site into"};
    if (a.aliases && a.aliases->empty()) throw BadArgument{"--aliases needs a file"};
    ReportOptions options;
    options.standings = a.standings;
    options.verbose = a.verbose;
    options.logs = a.logs;
    // Handled ahead of the branches that return early, so that the number reaches the site and
    // --versus as well as the plain reports and the standings.
    if (a.jobs) {
        if (a.follow || a.unitProd)
            throw BadArgument{"--jobs goes with battle logs, --standings or --html"};
        options.jobs = JobsOf(*a.jobs);
    }
    // From here the order of the checks matters: --html, --versus and --unit-prod each return
    // their own options, and the checks after a branch may count on its option not being given.
    if (a.html) {
        if (a.json || a.format || a.width || a.standings || a.by || a.unitProd || a.follow ||
            a.fromStart)
            throw BadArgument{"--html takes only --aliases, --jobs and battle logs or folders"};
        if (a.logs.empty()) throw BadArgument{"no battle log given"};
        options.siteFolder = *a.html;
        if (a.aliases) options.aliasesFile = *a.aliases;
        return options;
    }
    if (!a.versus.empty()) return VersusOptionsOf(a, options);
    // --html and --versus, which take --aliases too, have returned by now, so only the standings
    // are left to allow it.
    if (!a.standings && (a.by || a.aliases))
        throw BadArgument{"--by and --aliases go with --standings or --html"};
    if (a.follow && (a.unitProd || a.standings || !a.logs.empty()))
        throw BadArgument{"--follow takes neither --unit-prod, --standings nor battle logs"};
    if (a.follow && a.follow->empty()) throw BadArgument{"--follow needs the folder to follow"};
    if (a.fromStart && !a.follow) throw BadArgument{"--from-start goes with --follow"};
    // Does not return, unlike the other modes: --follow goes on to the --format and --width
    // handling below.
    if (a.follow) {
        options.followFolder = *a.follow;
        options.fromStart = a.fromStart;
    }
    if (a.unitProd) {
        // Names only what can still be set at this point. --follow, --jobs, and --by, --aliases or
        // --from-start without the option they go with were refused above.
        if (a.json || a.format || a.width || a.standings || !a.logs.empty())
            throw BadArgument{
                "--unit-prod takes neither --json, --format, --width, --standings nor battle "
                "logs"};
        options.mode = ReportMode::UnitProd;
        options.unitProdFile = *a.unitProd;
        return options;
    }
    if (a.format) {
        const auto format = kFormats.find(*a.format);
        if (format == kFormats.end())
            throw BadArgument{"--format: '" + *a.format +
                              "' is not a format; use text, bbcode, markdown, json or csv"};
        options.mode = format->second;
        // "--json --format json" agrees and passes; "--json --format csv" is refused, whichever of
        // the two came first.
        if (a.json && options.mode != ReportMode::Json)
            throw BadArgument{"--json contradicts --format " + *a.format};
    }
    if (a.json) options.mode = ReportMode::Json;
    // Only --format can bring in a mode that the standings refuse, as the default is text and
    // --json sets Json. That is why a.format can be read in the message without a test.
    if (options.standings && !StandingsTake(options.mode))
        throw BadArgument{"--standings are written as text, json or csv, not as " + *a.format};
    if (a.by) options.standingsBy = StandingsByOf(*a.by);
    if (a.aliases) options.aliasesFile = *a.aliases;
    // A followed folder stands in for the logs. The site and --versus make this check in their own
    // branches, since they never get here.
    if (a.logs.empty() && !a.follow) throw BadArgument{"no battle log given"};
    // ReportWidth is asked only when no --width was given. A width that was given is checked for
    // every format that comes this far, so "--width 0 --format csv" is refused too.
    options.width = a.width ? WidthOf(*a.width) : ReportWidth();
    return options;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
    // Leaves out the program's name. With an argc of 0 there is none to skip, and the range is
    // empty rather than running backwards.
    return ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), out,
                            err);
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
    CommandLine result;
    try {
        const Arguments arguments = ReadArguments(args);
        // "--help --from-start" prints the help, as OptionsOf has not run yet; "--help --bogus" is
        // refused, as ReadArguments has already thrown. Given both, --help wins over --version.
        if (arguments.help) {
            out << kUsage << kHelp;
            // An exit code that is set tells the caller to end there; `options` then holds nothing
            // to run with. It stays unset for a run that goes ahead.
            result.exitCode = 0;
            return result;
        }
        if (arguments.version) {
            out << kProgramName << ' ' << SKALD_VERSION << '\n';
            result.exitCode = 0;
            return result;
        }
        result.options = OptionsOf(arguments);
    } catch (const BadArgument& bad) {
        err << kProgramName << ": " << bad.reason << "\nTry 'skald-report --help'.\n";
        result.exitCode = kBadArguments;
        return result;
    }
    // This call sets the locale of the whole program, not just the field, and is left out when the
    // help, the version or an error ends the run above.
    result.options.decimalSeparator = SystemDecimalSeparator();
    return result;
}

}  // namespace skald::cli
