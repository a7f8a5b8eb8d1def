#include "cli/report_options.h"

#include <CLI/CLI.hpp>

#include "cli/locale_separator.h"

namespace skald::cli {

namespace {

constexpr int kBadArguments = 2;

constexpr const char* kUsage =
    "Usage: skald-report [--json] LOG...\n"
    "       skald-report --unit-prod FILE\n"
    "       skald-report --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Prints, for each battle log, the battle summary, the army table of every player and\n"
    "the War Belt report as it goes to the clipboard, as text for a terminal of 120\n"
    "columns. Reads files only; writes none.\n"
    "\n"
    "Options:\n"
    "  --json            one JSON document per log instead, one per line\n"
    "  --unit-prod FILE  the rows of a unit production table as a JSON array\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Scores are written with the decimal separator of the system's locale (LC_ALL,\n"
    "LC_NUMERIC, LANG). Read warnings go to standard error as FILE:LINE: message.\n"
    "\n"
    "Exit status: 0 when every file was read, 1 when a file could not be read,\n"
    "2 for bad arguments.\n";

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
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.add_flag("--json", json);
    CLI::Option* unitProd = app.add_option("--unit-prod", options.unitProdFile);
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
    if (unitProd->count() > 0) {
        if (json || !options.logs.empty())
            return usageError("--unit-prod takes neither --json nor battle logs");
        options.mode = ReportMode::UnitProd;
    } else if (options.logs.empty()) {
        return usageError("no battle log given");
    } else {
        options.mode = json ? ReportMode::Json : ReportMode::Text;
    }
    options.decimalSeparator = SystemDecimalSeparator();
    return result;
}

}  // namespace skald::cli
