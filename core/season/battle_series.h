// The battles of a player (or a clan) as a series in date order, for the chart of their War
// Belt and Battle scores and the rating after each: the log's "dd/mm/yy" date and "hh:mm:ss" time
// put them in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "season/player_battles.h"

namespace skald {

struct ScorePoint {
    std::size_t battle = 0;  // in the battles given
    std::string label;       // the date and time, as the log writes them
    std::optional<double> battleScore;
    std::optional<double> warBeltScore;
    std::optional<double> rating;  // the ordinal after the battle, when it was rated
};

// Every battle, ordered by its date (as IsoDate reads it) and then its time; battles whose
// date cannot be read come after the others, in the order given, as do battles of the same
// date and time.
std::vector<ScorePoint> ScoreSeries(const std::vector<PlayerBattle>& battles);

}  // namespace skald
