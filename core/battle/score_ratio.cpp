/*
 * Computes a score from a part and a cost and turns it into text, each ScoreText or
 * ScoreNumberText overload passing on to the next until PercentText does the rounding; a missing
 * score becomes an empty string.
 */
#include "battle/score_ratio.h"

#include "read/text_rules.h"

namespace skald {

std::optional<double> ScorePercent(long long part, long long cost) {
    if (cost == 0) return std::nullopt;
    // The cast comes before the division; in whole numbers 3 / 4 would already be 0.
    return static_cast<double>(part) / cost * 100;
}

double WarBeltReportPercent(long long victoriousWorth, long long cost) {
    // Adding 0.01 also makes the division one of doubles: 400 of 500 gives about 79.998, not 80.
    return victoriousWorth / (cost + 0.01) * 100;
}

std::string ScoreText(const std::optional<double>& percent, std::string_view decimalSeparator) {
    return percent ? PercentText(*percent, decimalSeparator) : std::string();
}

std::string ScoreText(long long part, long long cost, std::string_view decimalSeparator) {
    return ScoreText(ScorePercent(part, cost), decimalSeparator);
}

std::string ScoreNumberText(double percent) {
    std::string text = PercentText(percent, ".");
    text.resize(text.size() - 2);  // " %"
    return text;
}

std::string ScoreNumberText(const std::optional<double>& percent) {
    return percent ? ScoreNumberText(*percent) : std::string();
}

}  // namespace skald
