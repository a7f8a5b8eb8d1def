/*
 * Chooses the columns of the text report in two steps. ReportWidth collects the facts about this
 * process, and ReportWidthFor decides from its parameters alone, so the rule can be tried without
 * a terminal. The terminal's size is asked for only when standard output is one.
 */
#include "report_width.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace skald::cli {

namespace {

constexpr std::size_t kMostColumns = 10000;

bool StandardOutputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

// 0 when the terminal does not tell.
std::size_t TerminalColumns() {
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
    // Both window edges are inclusive, hence the 1: edges 0 and 119 make 120 columns.
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
#else
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
#endif
}

}  // namespace

std::size_t ReportWidth() {
    const bool onTerminal = StandardOutputIsTerminal();
    return ReportWidthFor(onTerminal, onTerminal ? TerminalColumns() : 0, std::getenv("COLUMNS"));
}

std::size_t ReportWidthFor(bool onTerminal, std::size_t terminalColumns,
                           const char* columnsVariable) {
    if (!onTerminal) return kDefaultReportWidth;
    // A width above the limit is not cut down to it but passed over, and COLUMNS is tried next.
    if (terminalColumns > 0 && terminalColumns <= kMostColumns) return terminalColumns;
    if (columnsVariable != nullptr) {
        const char* end = columnsVariable + std::strlen(columnsVariable);
        std::size_t columns = 0;
        const auto [stop, error] = std::from_chars(columnsVariable, end, columns);
        // The whole variable has to be the number: "100" is used, "100x" is not.
        if (error == std::errc() && stop == end && columns > 0 && columns <= kMostColumns)
            return columns;
    }
    return kDefaultReportWidth;
}

}  // namespace skald::cli
