// Skald: picks a battle log and shows its summary, each player's army and the War Belt report.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "start_arguments.h"
#include "start_up.h"

namespace {

std::vector<std::string> ArgumentsAfterTheName(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// The arguments Qt left, as UTF-8. Windows hands argv over in its ANSI code page, which may
// not hold every letter of a folder's name: there Qt's arguments, read from the wide command
// line, are taken instead.
std::vector<std::string> ArgumentsLeft(int argc, char** argv) {
#ifdef Q_OS_WIN
    (void)argc;
    (void)argv;
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
    return args;
#else
    return ArgumentsAfterTheName(argc, argv);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    using skald::startup::StartArguments;
    // --help, --version and bad usage answer before Qt starts, so that they need no display.
    const StartArguments asked = skald::startup::ParseStartArguments(
        skald::startup::WithoutQtOptions(ArgumentsAfterTheName(argc, argv)));
    if (asked.action == StartArguments::Action::Help) {
        std::fputs(skald::startup::StartHelp().c_str(), stdout);
        return 0;
    }
    if (asked.action == StartArguments::Action::Version) {
        std::puts("skald " SKALD_VERSION);
        return 0;
    }
    if (asked.action == StartArguments::Action::BadUsage) {
        std::fputs(skald::startup::BadUsageText(asked.problem).c_str(), stderr);
        return 2;
    }
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    const StartArguments args = skald::startup::ParseStartArguments(ArgumentsLeft(argc, argv));
    if (args.action == StartArguments::Action::BadUsage) {
        std::fputs(skald::startup::BadUsageText(args.problem).c_str(), stderr);
        return 2;
    }
    skald::startup::StartUp startUp(skald::startup::StartOptionsOf(args.path));
    startUp.Run();
    return app.exec();
}
