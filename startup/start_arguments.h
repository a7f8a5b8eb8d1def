// skald's command line: skald [FOLDER|FILE], skald --help, skald --version; and where a
// FOLDER or FILE given there sends the start. Qt's own options are taken out by QApplication
// before these are read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace skald::startup {

struct StartArguments {
    enum class Action { Start, Help, Version, BadUsage };
    Action action = Action::Start;
    std::string path;     // the FOLDER or FILE given; empty when none was
    std::string problem;  // what is wrong, for BadUsage
};

// Reads `args` (without the program's name). --help and --version win over anything else
// before "--", so that they answer even beside options only Qt knows.
StartArguments ParseStartArguments(const std::vector<std::string>& args);

// `args` without the options QApplication takes out of them (-platform NAME, -style NAME,
// -reverse, ...; with one dash or two), so that they can be read before there is a
// QApplication, which needs a display.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args);

// The message for bad usage, worded as skald-report words it: "skald: PROBLEM" and where
// to find help.
std::string BadUsageText(const std::string& problem);

// "Usage: ..." lines, and the whole text --help prints.
std::string StartUsage();
std::string StartHelp();

// Where a FOLDER or FILE given on the command line sends the start.
struct StartPlace {
    std::filesystem::path folder;  // the working folder to start in; empty: as without it
    std::filesystem::path log;     // the battle log to read once the main window is shown
    std::string notice;            // why the path is not taken, naming it; empty when it is
};

// A folder is taken when its entries can be read; a file when it can be opened, and its
// folder becomes the working folder. Only looks: nothing is opened for good.
StartPlace PlaceOf(const std::string& path);

// Makes `folder` the working folder; gives the reason when it cannot be, else "".
std::string EnterFolder(const std::filesystem::path& folder);

// The notice for a path that cannot be taken: "\"PATH\" cannot be opened: REASON. ..."
std::string CannotOpenNotice(const std::string& path, const std::string& reason);

}  // namespace skald::startup
