// Charts for web pages, drawn as inline SVG so that a page shows them with no script and no
// file of their own: a player's (or a clan's) scores over a season, and the fates of the
// soldiers of one army, unit by unit. The same data gives the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/unit_outcome.h"

namespace skald {

struct ChartPoint {
    std::string label;  // UTF-8: the battle's date and time
    std::optional<double> warBeltScore;
    std::optional<double> battleScore;
    std::string link;              // where a click on the point leads; none when empty
    std::optional<double> rating;  // the ordinal after the battle, when it was rated
};

// The War Belt score and the Battle score of each battle, in the order given, as two lines
// over a percentage axis; a battle without a score (its cost was 0) has no point.
std::string ScoreChartSvg(const std::vector<ChartPoint>& points, std::string_view title);

// A player's rating (its ordinal) after each rated battle, in the order given, over an axis
// that takes in every ordinal; a battle that was not rated has no point.
std::string RatingChartSvg(const std::vector<ChartPoint>& points, std::string_view title);

// One bar per unit, its soldiers stacked by fate (victorious, withdrew, routed, captured,
// dead), bars to the scale of the largest unit.
std::string FatesChartSvg(const std::vector<UnitOutcome>& units, std::string_view title);

// A number as the charts write it: at most one decimal, a point, no "-0".
std::string ChartNumber(double value);
// ChartNumber(value) added to the end of `out`.
void AppendChartNumber(std::string& out, double value);

}  // namespace skald
