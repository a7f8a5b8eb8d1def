// A player's row of the standings as texts, cell by cell, as the players' table gives them to
// the standings window and skald-report's text: the oracle the window's rows are held against.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "season/standings.h"
#include "season/standings_table.h"

namespace skald {

inline constexpr int kStandingsColumns = 12;
inline constexpr int kStandingsRankColumn = 0;
inline constexpr int kStandingsNameColumn = 1;
inline constexpr int kStandingsRatingColumn = 2;

inline const std::array<std::string_view, kStandingsColumns> kStandingsHeadings = [] {
    const std::vector<std::string_view> headings = Headings(PlayersTable({}));
    std::array<std::string_view, kStandingsColumns> array;
    std::copy(headings.begin(), headings.end(), array.begin());
    return array;
}();

// Rank, name, rating (the ordinal), battles, as attacker, as defender, won, cost, worth,
// victorious worth, Battle score, War Belt score; a score cell is empty while the cost is 0,
// the rank and rating cells for a player never rated.
inline std::array<std::string, kStandingsColumns> StandingCells(
    const PlayerStanding& player, std::string_view decimalSeparator = ".") {
    const StandingsTable table = PlayersTable({player});
    std::array<std::string, kStandingsColumns> cells;
    for (int c = 0; c < kStandingsColumns; ++c)
        cells[c] = FieldText(table.rows[0][c], decimalSeparator);
    return cells;
}

}  // namespace skald
