#include "start_arguments.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

#include "read/utf8_path.h"

namespace skald::startup {

namespace fs = std::filesystem;

namespace {

bool IsHelp(const std::string& arg) {
    return arg == "-h" || arg == "--help";
}

// The options of QGuiApplication and QApplication, as Qt 6 reads them: those that take the
// next argument as their value, and those that stand alone.
constexpr std::array<std::string_view, 15> kQtValueOptions = {
    "-platform", "-platformpluginpath", "-platformtheme",   "-plugin",      "-qmljsdebugger",
    "-style",    "-stylesheet",         "-session",         "-display",     "-name",
    "-title",    "-geometry",           "-qwindowgeometry", "-qwindowicon", "-qwindowtitle"};
constexpr std::array<std::string_view, 6> kQtFlagOptions = {
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"};

// Qt takes "--style" as it takes "-style".
std::string_view OneDash(std::string_view arg) {
    return arg.size() > 2 && arg.substr(0, 2) == "--" ? arg.substr(1) : arg;
}

bool IsOneOf(std::string_view arg, const auto& options) {
    return std::find(options.begin(), options.end(), OneDash(arg)) != options.end();
}

std::string Reason(const std::error_code& ec) {
    return ec.message();
}

// Whether the entries of `folder` can be read; the reason when they cannot.
std::string FolderProblem(const fs::path& folder) {
    std::error_code ec;
    // Constructing the iterator already opens the folder, so a folder that exists but may not be
    // listed is caught here; no entry has to be visited.
    fs::directory_iterator listing(folder, ec);
    return ec ? Reason(ec) : std::string();
}

std::string FileProblem(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (in.is_open()) return {};
    // The stream gives no reason of its own, so errno supplies it. The C++ standard does not
    // promise that a failed open sets errno; EACCES stands in for 0, whose message would read like
    // a success.
    return Reason(std::error_code(errno ? errno : EACCES, std::generic_category()));
}

}  // namespace

StartArguments ParseStartArguments(const std::vector<std::string>& args) {
    StartArguments result;
    std::vector<std::string> paths;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && IsHelp(arg)) return {StartArguments::Action::Help, {}, {}};
        if (!optionsEnd && arg == "--version") return {StartArguments::Action::Version, {}, {}};
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            if (result.problem.empty()) result.problem = "unknown option '" + arg + "'";
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() > 1 && result.problem.empty())
        result.problem = "one FOLDER or FILE at most, not " + std::to_string(paths.size());
    if (!result.problem.empty()) {
        result.action = StartArguments::Action::BadUsage;
        return result;
    }
    if (!paths.empty()) result.path = paths.front();
    return result;
}

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            kept.insert(kept.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (IsOneOf(args[i], kQtValueOptions) && i + 1 < args.size())
            ++i;
        else if (!IsOneOf(args[i], kQtFlagOptions))
            kept.push_back(args[i]);
    }
    return kept;
}

std::string BadUsageText(const std::string& problem) {
    return "skald: " + problem + "\nTry 'skald --help'.\n";
}

std::string StartUsage() {
    return "Usage: skald [FOLDER|FILE]\n"
           "       skald --help | --version\n";
}

std::string StartHelp() {
    return StartUsage() +
           "\n"
           "Shows the battle logs of a real-time battle game: the battle summary, the army\n"
           "table of each player and the War Belt report, which it also puts on the\n"
           "clipboard. Reads files only.\n"
           "\n"
           "  FOLDER      start in FOLDER: the unit production table, the unit pictures and\n"
           "              the file panel are all taken from there\n"
           "  FILE        start in the folder of FILE and read FILE once the main window is\n"
           "              shown\n"
           "  -h, --help  print this help and exit\n"
           "  --version   print the version and exit\n"
           "  --          what follows is a FOLDER or FILE, even when it begins with -\n"
           "\n"
           "Without either, Skald starts in the folder it is started in; when that folder\n"
           "holds no VIKINGS_UNIT_PROD.txt, it looks for the game's folder in the Wine,\n"
           "Proton, Lutris and Bottles prefixes of the home folder (and in WINEPREFIX).\n"
           "Qt's own options (-platform, -style, ...) are taken as well.\n";
}

StartPlace PlaceOf(const std::string& path) {
    StartPlace place;
    // The path is UTF-8 on every system (on Windows it comes from the wide command line).
    const fs::path given = PathOf(path);
    std::error_code ec;
    const fs::file_status status = fs::status(given, ec);
    if (ec || !fs::exists(status)) {
        place.notice = CannotOpenNotice(
            path, Reason(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory)));
        return place;
    }
    const bool folder = fs::is_directory(status);
    // Opening a pipe or a device to try it could wait for ever.
    const std::string problem = folder                        ? FolderProblem(given)
                                : fs::is_regular_file(status) ? FileProblem(given)
                                                              : "it is neither a folder nor a file";
    if (!problem.empty()) {
        place.notice = CannotOpenNotice(path, problem);
        return place;
    }
    const fs::path absolute = fs::absolute(given, ec);
    const fs::path whole = ec ? given : absolute.lexically_normal();
    if (folder) {
        place.folder = whole;
    } else {
        place.folder = whole.parent_path();
        place.log = whole;
    }
    return place;
}

// A folder that PlaceOf took can still be refused here: on POSIX systems listing needs read
// permission and entering needs search permission.
std::string EnterFolder(const fs::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    return ec ? Reason(ec) : std::string();
}

std::string CannotOpenNotice(const std::string& path, const std::string& reason) {
    return "\"" + path + "\" cannot be opened: " + reason + ". Skald starts without it.";
}

}  // namespace skald::startup
