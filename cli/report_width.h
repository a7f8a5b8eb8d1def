// How wide the text report may be: the width of the terminal it is shown on, or the 120
// columns of a wide terminal when it goes to a file or a pipe.
#pragma once

#include <cstddef>

namespace skald::cli {

inline constexpr std::size_t kDefaultReportWidth = 120;

// The width for standard output as this process has it: ReportWidthFor with what the system
// tells of it and the COLUMNS variable.
std::size_t ReportWidth();

// On a terminal its own width (`terminalColumns`, 0 when the system cannot tell), else the
// whole number in `columnsVariable` (COLUMNS; null or not a number when unset or wrong), else
// kDefaultReportWidth; never on a file or pipe.
std::size_t ReportWidthFor(bool onTerminal, std::size_t terminalColumns,
                           const char* columnsVariable);

}  // namespace skald::cli
