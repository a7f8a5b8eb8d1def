// The army table of one player as aligned plain-text lines for a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "battle/army_table.h"

namespace skald::cli {

inline constexpr std::size_t kTerminalWidth = 120;
// A unit name wider than this is shortened in the text (never in the JSON).
inline constexpr std::size_t kUnitNameWidth = 14;

// The row captions down the left, one right-aligned column per unit in use and the totals
// column, headed kTotalCaption in the unit name row. Columns that do not fit in `width` go on in
// further blocks, each repeating the captions, with an empty line between blocks. Lines
// carry no trailing blanks; each is ended by '\n' and added to `out`.
void AppendArmyTableText(const ArmyTable& table, std::size_t width, std::string& out);

// The same lines one by one, without their line ends.
std::vector<std::string> ArmyTableLines(const ArmyTable& table, std::size_t width = kTerminalWidth);

}  // namespace skald::cli
