/*
 * Derives a percentage from two totals and prints it without its unit.
 */
#include "score_ratio.h"

#include "text_rules.h"

namespace skald {

std::optional<double> ScorePercent(long long part, long long cost) {
    if (cost == 0) return std::nullopt;
    // Casting first avoids integer division: 3 of 4 gives 75.
    return static_cast<double>(part) / cost * 100;
}

std::string ScoreNumberText(double percent) {
    std::string text = PercentText(percent, ".");
    text.resize(text.size() - 2);  // " %"
    return text;
}

}  // namespace skald
