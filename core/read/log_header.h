// The header half of a battle log: 22 key lines ("Date::", "Map Name::", ...) whose values
// fill the BattleSummary.
#pragma once

#include <array>
#include <string_view>

#include "read/battle_records.h"
#include "read/read_warnings.h"

namespace skald {

inline constexpr std::string_view kHeaderEndKey = "Battle Terminated How?::";

// The bytes a header key begins with: a line that begins with any other byte matches no key.
const std::array<bool, 256>& HeaderKeyFirstBytes();

// Whether `regel` starts with one of the 22 header keys.
bool StartsWithHeaderKey(std::string_view regel);

// Applies the header key that `regel` starts with, if any, to `summary`: the value is cut,
// trimmed and converted as that key wants and replaces the field's value. A line with no
// key changes nothing. A number held at its field's limit adds a warning for `lineNumber`.
void ReadDataOverall(std::string_view regel, BattleSummary& summary,
                     ReadWarnings* warnings = nullptr, int lineNumber = 0);

}  // namespace skald
