// The scores: a part of an army's cost (its worth or its victorious worth) as a percentage of
// that cost, as the army table, the explained scores, the CSV rows and the standings compute
// it, and the War Belt report's own score. Every score of the tool is computed here, so that
// a text that explains a figure can never drift from the figure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skald {

// part / cost x 100, in double precision; none when the cost is 0 (the cell stays empty).
std::optional<double> ScorePercent(long long part, long long cost);

// The War Belt report's score: victoriousWorth / (cost + 0.01) x 100. The 0.01 keeps the
// division defined, so a cost of 0 scores 0 instead of leaving the line empty.
double WarBeltReportPercent(long long victoriousWorth, long long cost);

// A score as a cell shows it: PercentText with `decimalSeparator`; empty when there is none.
std::string ScoreText(const std::optional<double>& percent, std::string_view decimalSeparator);
std::string ScoreText(long long part, long long cost, std::string_view decimalSeparator);

// A score as a plain number for files that other programs read: rounded to one decimal as
// PercentText rounds it, always with a point and without the " %" ("75.2", "80"); empty when
// there is none.
std::string ScoreNumberText(double percent);
std::string ScoreNumberText(const std::optional<double>& percent);

}  // namespace skald
