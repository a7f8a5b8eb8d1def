// The arithmetic behind the "Worth", "Battle-score" and "WarBelt-score" cells of the army
// table, in plain words with the unit's own numbers, for the cells' tooltips. Each text ends
// in the very figure the cell shows, rounded as the tally and the table round it:
//
//   6 victorious + 1 withdrew + half of 3 routed = 8.5, rounded to 8 of 10 men; 8/10 x 500 = 400
//
// A value the computer's double arithmetic puts a hair off a tie is told as such, since it
// is why the rounding goes the way it does. Decimals use `decimalSeparator`, as PercentText.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/army_table.h"
#include "read/battle_records.h"

namespace skald {

// A unit's worth: its survivors (victorious and withdrawn men, half of the routed ones),
// rounded, as a share of its men, times its initial cost.
std::string ExplainWorth(const UnitRecord& unit, std::string_view decimalSeparator = ".");
// Its worth as a percentage of its cost.
std::string ExplainBattleScore(const UnitRecord& unit, std::string_view decimalSeparator = ".");
// Its victorious worth (its victorious men as a share of its men, times its initial cost) as a
// percentage of its cost.
std::string ExplainWarBeltScore(const UnitRecord& unit, std::string_view decimalSeparator = ".");

// The same for the totals column: sums over the player's shown units in use.
std::string ExplainWorthTotal(const PlayerRecord& player);
std::string ExplainBattleScoreTotal(const PlayerRecord& player,
                                    std::string_view decimalSeparator = ".");
std::string ExplainWarBeltScoreTotal(const PlayerRecord& player,
                                     std::string_view decimalSeparator = ".");

// The explanation of the cell at `row`, `column` of the army table drawn for `player`
// (columns 1 to 16 the unit slots 0 to 15, column 17 the totals); none for a cell that has
// none: another row, an unused unit slot, a player not in use. Rows are those of ArmyRow.
std::optional<std::string> ExplainArmyCell(const PlayerRecord& player, int row, int column,
                                           std::string_view decimalSeparator = ".");

}  // namespace skald
