// The charts' numbers, and the score chart's axis.
#include "site/svg_chart.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace skald {
namespace {

TEST(ChartNumber, OneDecimalAtMostAndNoMinusZero) {
    EXPECT_EQ(ChartNumber(76.66), "76.7");
    EXPECT_EQ(ChartNumber(40), "40");
    EXPECT_EQ(ChartNumber(-0.04), "0");
    EXPECT_EQ(ChartNumber(12.04), "12");
}

// The charts' own digits are those of the general conversion to one decimal, for the numbers
// a chart holds and for those past the plain digits (huge, not a number).
TEST(ChartNumber, WritesWhatTheGeneralConversionToOneDecimalWrites) {
    const auto general = [](double value) {
        double rounded = std::round(value * 10) / 10;
        if (rounded == 0) rounded = 0;
        char buffer[400];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
        std::string text(buffer, end.ptr);
        if (text.size() > 2 && text.substr(text.size() - 2) == ".0") text.resize(text.size() - 2);
        return text;
    };
    std::vector<double> values = {0.05,   -0.05,  0.15,  0.25,   -0.25,    99.95,     -99.95, 1e14,
                                  -1e14,  1e15,   1e16,  -3e17,  1e300,    5e-324,    9.2e17, -0.0,
                                  123.45, 480.04, 1e100, -1e100, INFINITY, -INFINITY, NAN};
    for (int k = -20000; k <= 20000; ++k) values.push_back(k * 0.0137);
    for (int k = 0; k < 60; ++k) values.push_back(std::ldexp(1.0, k) + 0.05);
    for (const double value : values) EXPECT_EQ(ChartNumber(value), general(value)) << value;
    std::string out = "x=";
    AppendChartNumber(out, 76.66);
    EXPECT_EQ(out, "x=76.7");
}

// Every capture of `pattern`'s first group in `svg`, in order.
std::vector<std::string> All(const std::string& svg, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), re); m != std::sregex_iterator();
         ++m)
        found.push_back((*m)[1]);
    return found;
}

// The axis reaches the next 20 % above the highest score, at least 100 %, in five grid lines
// from 0: a score of 130 % is drawn under a top of 140 %, where 130 of 140 falls.
TEST(ScoreChartSvg, TheAxisHasFiveGridLinesUpToTheNext20PercentAboveTheHighestScore) {
    const struct {
        double highest;
        std::vector<std::string> labels;
    } cases[] = {
        {130, {"0 %", "35 %", "70 %", "105 %", "140 %"}},
        {76.7, {"0 %", "25 %", "50 %", "75 %", "100 %"}},
        {140, {"0 %", "35 %", "70 %", "105 %", "140 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        const std::string svg =
            ScoreChartSvg({{"14/06/03 21:30", c.highest, 40.0, "", std::nullopt},
                           {"21/06/03 20:15", 20.0, 10.0, "", std::nullopt}},
                          "Scores");
        const std::vector<std::string> lines =
            All(svg, "<line class=\"grid\"[^>]* y1=\"([0-9.]+)\"");
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(All(svg, ">([0-9.]+ %)</text>"), c.labels);
        const double bottom = std::stod(lines.front()), top = std::stod(lines.back());
        const double highestLabel = std::stod(c.labels.back());
        const std::vector<std::string> warBelt =
            All(svg, "<circle class=\"point warbelt\"[^>]* cy=\"([0-9.]+)\"");
        ASSERT_EQ(warBelt.size(), 2u);
        EXPECT_NEAR(std::stod(warBelt[0]), bottom - (bottom - top) * c.highest / highestLabel, 0.1);
    }
}

}  // namespace
}  // namespace skald
