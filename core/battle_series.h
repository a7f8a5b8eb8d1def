// The battles of a player (or a clan) as a series in date order, for the chart of their War
// Belt and Battle scores: the log's "dd/mm/yy" date and "hh:mm:ss" time put them in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player_battles.h"

namespace skald {

// A moment to order battles by, from a date "dd/mm/yy" (or "dd/mm/yyyy"; a two-digit year
// below 70 is of the 2000s) and a time "hh:mm" or "hh:mm:ss"; blanks around either are
// ignored, and a time that cannot be read counts as midnight. None for a date that cannot be
// read.
std::optional<long long> BattleMoment(std::string_view date, std::string_view time);

struct ScorePoint {
    std::size_t battle = 0;  // in the battles given
    std::string label;       // the date and time, as the log writes them
    std::optional<double> battleScore;
    std::optional<double> warBeltScore;
};

// Every battle, ordered by its moment; battles whose date cannot be read come after, in the
// order given, as do battles of the same moment.
std::vector<ScorePoint> ScoreSeries(const std::vector<PlayerBattle>& battles);

}  // namespace skald
