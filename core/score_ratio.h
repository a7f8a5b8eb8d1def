// A score as the army table computes it: a part of an army's cost (its worth or its
// victorious worth) as a percentage of that cost.
#pragma once

#include <optional>
#include <string>

namespace skald {

// part / cost x 100, in double precision; none when the cost is 0 (the cell stays empty).
std::optional<double> ScorePercent(long long part, long long cost);

// A score as a plain number for files that other programs read: rounded to one decimal as
// PercentText rounds it, always with a point and without the " %" ("75.2", "80").
std::string ScoreNumberText(double percent);

}  // namespace skald
