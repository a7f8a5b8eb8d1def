/*
 * Pins down how the text rules match keys, trim and cut values, read numbers, round them and print
 * them. Number reading, rounding and percent printing run from tables of named cases: each row
 * becomes a test of its own, and the row's name ends the test's name, so names must be unique
 * within a table and hold only letters and digits. The percent text is checked a second time
 * against a plain conversion built here, over some half a million values.
 */
#include "read/text_rules.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace skald {
namespace {

// A line that is nothing but the key matches too. Case counts, and so does a blank before the key:
// the line is not trimmed first.
TEST(StartsWithKey, ComparesTheKeysCharactersExactly) {
    EXPECT_TRUE(StartsWithKey("Season:: Winter", "Season::"));
    EXPECT_TRUE(StartsWithKey("Season::", "Season::"));
    EXPECT_FALSE(StartsWithKey("Season:", "Season::"));  // shorter than the key
    EXPECT_FALSE(StartsWithKey("season:: Winter", "Season::"));
    EXPECT_FALSE(StartsWithKey(" Season:: Winter", "Season::"));
    EXPECT_FALSE(StartsWithKey("", "Season::"));
}

// A tab is kept and shields the spaces behind it: " \tx\t " loses one space at each end and keeps
// both tabs.
TEST(Trimmed, RemovesOnlySpacesAtBothEnds) {
    EXPECT_EQ(Trimmed("  Ravens  of Hedeby  "), "Ravens  of Hedeby");
    EXPECT_EQ(Trimmed("\tRavens\t"), "\tRavens\t");
    EXPECT_EQ(Trimmed(" \tx\t "), "\tx\t");
    EXPECT_EQ(Trimmed("    "), "");
    EXPECT_EQ(Trimmed(""), "");
}

// "Host:: " fills positions 1 to 7, so the value starts at 8. The optional third argument is the
// longest length to cut; a shorter rest comes back as it is. "Host::" ends at position 6, so a
// start at 8 lies beyond even the end position, where a bare substr would throw; the rule gives an
// empty text.
TEST(ValueFrom, CutsFromAOneBasedPosition) {
    EXPECT_EQ(ValueFrom("Host:: Ulf", 8), "Ulf");
    EXPECT_EQ(ValueFrom("Host:: Ulf", 10), "f");
    EXPECT_EQ(ValueFrom("Host:: Ulf", 11), "");  // just past the end
    EXPECT_EQ(ValueFrom("Host::", 8), "");
    EXPECT_EQ(ValueFrom("Date:: 12/07/03 extra", 8, 8), "12/07/03");
    EXPECT_EQ(ValueFrom("Date:: 12/0", 8, 8), "12/0");
}

// One text read by both number rules, so that each row shows where they part: "1 2" is 12 to the
// lenient rule and no number to the strict one.
struct NumberCase {
    const char* name;
    std::string_view text;
    // Blanks, tabs and line feeds are skipped even inside the number, so "3\t4\n5" gives 345.
    // Reading stops at the first character that cannot continue it: "1e-" gives 1. Where no number
    // begins, the value is 0.
    double leading;                // LeadingNumber
    // Empty when anything but blanks around the number is left over. A number too large for a
    // double is still a number: "1e400" gives infinity, not an empty result.
    std::optional<double> strict;  // StrictNumber
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NumberCase;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberRules : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberRules, LeadingAndStrict) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.leading) << "text: \"" << c.text << "\"";
    const std::optional<double> strict = StrictNumber(c.text);
    // Ends the test when only one side has a value, so the dereference of both below never meets
    // an empty one.
    ASSERT_EQ(strict.has_value(), c.strict.has_value()) << "text: \"" << c.text << "\"";
    if (strict) {
        EXPECT_DOUBLE_EQ(*strict, *c.strict) << "text: \"" << c.text << "\"";
    }
}

// clang-format off
const NumberCase kNumberCases[] = {
    {"Whole",               "1200",        1200,  1200},
    {"BlanksAround",        " \t42 \t",    42,    42},
    {"BlanksInside",        "1 2",         12,    std::nullopt},
    {"BlankAfterSign",      "- 5",         -5,    std::nullopt},
    {"TabAndLineFeedInside", "3\t4\n5",    345,   std::nullopt},
    {"PlusSign",            "+7",          7,     7},
    {"MinusSign",           "-7",          -7,    -7},
    {"SignAlone",           "-",           0,     std::nullopt},
    {"TwoSigns",            "+-5",         0,     std::nullopt},
    {"PointAfterDigits",    "5.",          5,     5},
    {"PointBeforeDigits",   ".5",          0.5,   0.5},
    {"SignedPointFirst",    "-.25",        -0.25, -0.25},
    {"PointAlone",          ".",           0,     std::nullopt},
    {"Fraction",            "12.75",       12.75, 12.75},
    {"Exponent",            "1e3",         1000,  1000},
    {"ExponentCapital",     "2E-1",        0.2,   0.2},
    {"ExponentPlus",        "2e+2",        200,   200},
    {"ExponentWithoutDigit", "1e",         1,     std::nullopt},
    {"ExponentSignOnly",    "1e-",         1,     std::nullopt},
    {"TextAfterNumber",     "12 men",      12,    std::nullopt},
    {"DigitsThenLetters",   "12abc",       12,    std::nullopt},
    {"Word",                "many",        0,     std::nullopt},
    {"Empty",               "",            0,     std::nullopt},
    {"BlanksOnly",          " \t ",        0,     std::nullopt},
    {"CommaIsNoPoint",      "3,5",         3,     std::nullopt},
    {"HexIsNoNumber",       "0x10",        0,     std::nullopt},
    {"Overflow",            "1e400",       std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::infinity()},
    {"Underflow",           "1e-400",      0,     0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, NumberRules, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RoundCase {
    const char* name;
    double x;
    int32_t value16;
    bool held16;
    int32_t value32;
    bool held32;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundHalfEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, IntoSixteenAndThirtyTwoBits) {
    const RoundCase& c = GetParam();
    const auto r16 = RoundHalfEven16(c.x);
    EXPECT_EQ(r16.value, c.value16);
    EXPECT_EQ(r16.held, c.held16);
    const auto r32 = RoundHalfEven32(c.x);
    EXPECT_EQ(r32.value, c.value32);
    EXPECT_EQ(r32.held, c.held32);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
const RoundCase kRoundCases[] = {
    {"HalfGoesDown",        0.5,          0,      false, 0,           false},
    {"OneAndHalfGoesUp",    1.5,          2,      false, 2,           false},
    {"TwoAndHalfGoesDown",  2.5,          2,      false, 2,           false},
    {"MinusHalf",           -0.5,         0,      false, 0,           false},
    {"MinusOneAndHalf",     -1.5,         -2,     false, -2,          false},
    {"NotATie",             2.5000001,    3,      false, 3,           false},
    {"Top16",               32767.4,      32767,  false, 32767,       false},
    {"TieAboveTop16",       32767.5,      32767,  true,  32768,       false},
    {"Bottom16Tie",         -32768.5,     -32768, false, -32768,      false},
    {"BelowBottom16",       -32769,       -32768, true,  -32769,      false},
    {"Above32",             3e9,          32767,  true,  2147483647,  true},
    {"Below32",             -3e9,         -32768, true,  -2147483647 - 1, true},
    {"Top32",               2147483647.4, 32767,  true,  2147483647,  false},
    {"Infinity",            kInf,         32767,  true,  2147483647,  true},
    {"MinusInfinity",       -kInf,        -32768, true,  -2147483647 - 1, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEven, testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The last value is the lowest 32-bit integer; its magnitude does not fit that type, so negating
// it in 32 bits would overflow.
TEST(NumberText, PlainDigits) {
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(12000), "12000");
    EXPECT_EQ(NumberText(-45), "-45");
    EXPECT_EQ(NumberText(480000), "480000");
    EXPECT_EQ(NumberText(-2147483648LL), "-2147483648");
}

struct PercentCase {
    const char* name;
    double x;
    std::string_view separator;
    std::string_view text;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.name;
}

class PercentTextTest : public testing::TestWithParam<PercentCase> {};

// 12.25 is exact in binary, hence a true tie that goes to the even 12.2. The ".0" of a whole
// result is dropped, and a negative that rounds to zero loses its sign.
TEST_P(PercentTextTest, OneDecimalShortestForm) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(PercentText(c.x, c.separator), c.text);
}

// clang-format off
const PercentCase kPercentCases[] = {
    {"Whole",               40,         ".", "40 %"},
    {"Zero",                0,          ".", "0 %"},
    {"TieToEven",           12.25,      ".", "12.2 %"},
    {"TieToEvenUp",         12.35,      ".", "12.3 %"},  // 12.35 is a hair below, as a double
    {"RoundsUp",            12.26,      ".", "12.3 %"},
    {"AlmostWhole",         29.9997,    ".", "30 %"},
    {"AlmostFifty",         49.9994,    ".", "50 %"},
    {"NegativeNearZero",    -0.04,      ".", "0 %"},
    {"MinusZero",           -0.0,       ".", "0 %"},
    {"Negative",            -12.5,      ".", "-12.5 %"},
    {"CommaSeparator",      12.25,      ",", "12,2 %"},
    {"CommaWhole",          40,         ",", "40 %"},
    {"CommaNegativeZero",   -0.01,      ",", "0 %"},
    {"Hundred",             100,        ".", "100 %"},
    {"Large",               123456.78,  ".", "123456.8 %"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, PercentTextTest, testing::ValuesIn(kPercentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text the general fixed conversion with one decimal gives, the shortest form made as
// PercentText makes it: what every score must read.
std::string GeneralPercentText(double x) {
    // Fixed notation writes out every digit: the largest double takes 309 before the point, so 400
    // leaves room.
    char buffer[400];
    std::string text(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 1).ptr);
    // The size test keeps size() - 2 from wrapping round.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    // Must follow the cut of ".0": -0.04 converts to "-0.0", becomes "-0" there and only then
    // matches.
    if (text == "-0") text = "0";
    return text + " %";
}

// The scores of every army a log can hold (parts and costs of 16 bits, and the War Belt
// report's cost + 0.01), the ties and the edges of the quick path, and doubles at random
// over many magnitudes, all read as the general conversion reads them.
TEST(PercentText, ReadsAsTheGeneralConversionForEveryScore) {
    // The neighbours matter: 0.05 as a double lies a hair above the tie and gives "0.1 %", the
    // next double below it gives "0 %".
    std::vector<double> values = {0.05,
                                  std::nextafter(0.05, 0.0),
                                  0.15,
                                  0.25,
                                  0.35,
                                  0.45,
                                  0.75,
                                  1e-300,
                                  0x1p50,
                                  std::nextafter(0x1p50, 0.0),
                                  1e300,
                                  -0.05,
                                  -0.25,
                                  -1e-9,
                                  5e-324,
                                  99.95,
                                  99.949999999999989};
    // Quarters are exact in binary, so 1.25 and 3.75 are real ties, going to 1.2 and 3.8.
    for (int k = 0; k < 4000; ++k) values.push_back(k + 0.25 * (k % 4));
    std::mt19937 random(29);
    // The cost starts at 1, which keeps the division below from dividing by zero.
    std::uniform_int_distribution<int> part(-32768, 32767), cost(1, 32767);
    for (int i = 0; i < 200000; ++i) {
        const int p = part(random), c = cost(random);
        values.push_back(static_cast<double>(p) / c * 100);
        values.push_back(p / (c + 0.01) * 100);
    }
    // Drawing the exponent spreads the values evenly over the powers of ten; drawing the value
    // itself would put nearly all of them near the top.
    std::uniform_real_distribution<double> exponent(-12, 18);
    for (int i = 0; i < 100000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    // Stops at the first difference, so one fault does not print thousands of failures.
    for (const double x : values) ASSERT_EQ(PercentText(x), GeneralPercentText(x)) << x;
}

}  // namespace
}  // namespace skald
