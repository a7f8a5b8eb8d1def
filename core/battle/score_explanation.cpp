#include "battle/score_explanation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle/army_table.h"
#include "battle/fate_tally.h"
#include "battle/score_ratio.h"
#include "read/text_rules.h"

namespace skald {

namespace {

// Enough decimals for the exact value of any double these figures can take.
constexpr int kExactDecimals = 1100;

std::string WithSeparator(std::string text, std::string_view separator) {
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

// `x` in fixed notation with `decimals` decimals (ties to even on its exact value), less
// trailing zeros and a bare point; never "-0".
std::string Fixed(double x, int decimals) {
    std::vector<char> buffer(kExactDecimals + 400);
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

int DecimalsOf(const std::string& text) {
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// A quotient of whole numbers, as the arithmetic is meant; the tally computes it in double
// precision, which may fall a hair off it.
struct Ratio {
    long long numerator = 0;
    long long denominator = 1;  // not 0

    // Whether it is a decimal of at most `decimals` decimals.
    bool Terminates(int decimals) const {
        long long scaled = std::llabs(numerator);
        for (int i = 0; i < decimals; ++i) scaled *= 10;
        return scaled % std::llabs(denominator) == 0;
    }
};

// Whether `x` lies above the decimal `near`, which it is near to and differs from: the
// digits of their magnitudes compare as texts once they have as many decimals.
bool Above(double x, std::string near) {
    std::string exact = Fixed(std::fabs(x), kExactDecimals);
    if (near.front() == '-') near.erase(0, 1);
    if (near.find('.') == std::string::npos) near += '.';
    if (exact.find('.') == std::string::npos) exact += '.';
    const std::size_t length = std::max(exact.size(), near.size());
    exact.resize(length, '0');
    near.resize(length, '0');
    return (exact > near) != (x < 0);
}

// The value of `ratio`, computed in double precision as `x`, and how it rounds to `result`
// (its text with a point, at most `resultDecimals` decimals), followed by `unit`: "8.5,
// rounded to 8", "400", "about 86.67, rounded to 86.7 %", "about 69.7 %". A computed value a
// hair off the tie it seems to be is told as such, as its rounding follows the hair.
std::string Rounding(const Ratio& ratio, double x, int resultDecimals, const std::string& result,
                     std::string_view unit, std::string_view separator) {
    const int decimals = resultDecimals + 1;
    const std::string shown = Fixed(x, decimals);
    const std::string rounded = WithSeparator(result, separator) + std::string(unit);
    const bool exact = ratio.Terminates(decimals);
    const bool seemsATie = DecimalsOf(shown) == decimals && shown.back() == '5';
    if (seemsATie && Fixed(x, kExactDecimals) != shown)
        return (Above(x, shown) ? "a hair above " : "a hair below ") +
               WithSeparator(shown, separator) + ", rounded to " + rounded;
    const std::string about = exact ? "" : "about ";
    if (shown == result) return about + rounded;
    return about + WithSeparator(shown, separator) + ", rounded to " + rounded;
}

std::string Men(long long n) {
    return NumberText(n) + (n == 1 ? " man" : " men");
}

std::string Percent(long long part, long long cost, std::string_view separator) {
    const std::optional<double> score = ScorePercent(part, cost);
    if (!score) return "no score: the cost is 0";
    return NumberText(part) + "/" + NumberText(cost) + " x 100 = " +
           Rounding({part * 100, cost}, *score, 1, ScoreNumberText(*score), " %", separator);
}

// "share/men x cost = value" for a share of a unit's men, as the tally computes it.
std::string CostShareText(long long share, const UnitRecord& unit, int16_t result,
                          std::string_view separator) {
    const double x = CostShare(static_cast<double>(share), unit.soldierCount, unit.initialCost);
    return NumberText(share) + "/" + NumberText(unit.soldierCount) + " x " +
           NumberText(unit.initialCost) + " = " +
           Rounding({share * unit.initialCost, unit.soldierCount}, x, 0, NumberText(result), "",
                    separator);
}

// "6 victorious + 1 withdrew + half of 3 routed", leaving out the fates no man had.
std::string SurvivorTerms(const UnitRecord& unit) {
    std::vector<std::string> terms;
    if (unit.victoriousCount) terms.push_back(NumberText(unit.victoriousCount) + " victorious");
    if (unit.withdrewCount) terms.push_back(NumberText(unit.withdrewCount) + " withdrew");
    if (unit.routedCount) terms.push_back("half of " + NumberText(unit.routedCount) + " routed");
    if (terms.empty()) return "0 victorious";
    std::string text = terms.front();
    for (std::size_t i = 1; i < terms.size(); ++i) text += " + " + terms[i];
    return text;
}

// The figures of the player's shown units in use, and their sum, as "a + b = sum".
struct Column {
    std::vector<long long> figures;
    long long sum = 0;

    std::string Sum() const {
        if (figures.empty()) return "0";
        std::string text = NumberText(figures.front());
        for (std::size_t i = 1; i < figures.size(); ++i) text += " + " + NumberText(figures[i]);
        return figures.size() == 1 ? text : text + " = " + NumberText(sum);
    }
};

Column ColumnOf(const PlayerRecord& player, int16_t UnitRecord::*field) {
    Column column;
    for (int u = 0; u < kShownUnits; ++u) {
        const UnitRecord& unit = player.units[u];
        if (!unit.InUse()) continue;
        column.figures.push_back(unit.*field);
        column.sum += unit.*field;
    }
    return column;
}

}  // namespace

std::string ExplainWorth(const UnitRecord& unit, std::string_view separator) {
    if (unit.soldierCount == 0) return "no soldier rows: worth 0";
    const double survivors = Survivors(unit);
    const int16_t rounded = RoundHalfEven16(survivors).value;
    const Ratio halves{2LL * unit.victoriousCount + 2LL * unit.withdrewCount + unit.routedCount, 2};
    return SurvivorTerms(unit) + " = " +
           Rounding(halves, survivors, 0, NumberText(rounded), "", separator) + " of " +
           Men(unit.soldierCount) + "; " + CostShareText(rounded, unit, unit.worth, separator);
}

std::string ExplainBattleScore(const UnitRecord& unit, std::string_view separator) {
    if (unit.cost == 0) return Percent(unit.worth, unit.cost, separator);
    return "worth " + NumberText(unit.worth) + " of cost " + NumberText(unit.cost) + ": " +
           Percent(unit.worth, unit.cost, separator);
}

std::string ExplainWarBeltScore(const UnitRecord& unit, std::string_view separator) {
    if (unit.cost == 0) return Percent(unit.victoriousWorth, unit.cost, separator);
    const std::string victoriousWorth =
        unit.soldierCount == 0
            ? "no soldier rows: victorious worth 0"
            : NumberText(unit.victoriousCount) + " victorious of " + Men(unit.soldierCount) + ": " +
                  CostShareText(unit.victoriousCount, unit, unit.victoriousWorth, separator);
    return victoriousWorth + "; " + Percent(unit.victoriousWorth, unit.cost, separator);
}

std::string ExplainWorthTotal(const PlayerRecord& player) {
    const Column worth = ColumnOf(player, &UnitRecord::worth);
    if (worth.figures.empty()) return "no units: worth 0";
    return "the units' worth: " + worth.Sum();
}

std::string ExplainBattleScoreTotal(const PlayerRecord& player, std::string_view separator) {
    const Column worth = ColumnOf(player, &UnitRecord::worth);
    const Column cost = ColumnOf(player, &UnitRecord::cost);
    if (cost.sum == 0) return Percent(worth.sum, cost.sum, separator);
    return "worth " + NumberText(worth.sum) + " of cost " + NumberText(cost.sum) + ": " +
           Percent(worth.sum, cost.sum, separator);
}

std::string ExplainWarBeltScoreTotal(const PlayerRecord& player, std::string_view separator) {
    const Column victoriousWorth = ColumnOf(player, &UnitRecord::victoriousWorth);
    const Column cost = ColumnOf(player, &UnitRecord::cost);
    if (cost.sum == 0) return Percent(victoriousWorth.sum, cost.sum, separator);
    return "victorious worth " + victoriousWorth.Sum() + " of cost " + NumberText(cost.sum) + ": " +
           Percent(victoriousWorth.sum, cost.sum, separator);
}

std::optional<std::string> ExplainArmyCell(const PlayerRecord& player, int row, int column,
                                           std::string_view separator) {
    if (!player.InUse()) return std::nullopt;
    if (column == kTotalsColumn) {
        if (row == kWorthRow) return ExplainWorthTotal(player);
        if (row == kBattleScoreRow) return ExplainBattleScoreTotal(player, separator);
        if (row == kWarBeltScoreRow) return ExplainWarBeltScoreTotal(player, separator);
        return std::nullopt;
    }
    if (column < 1 || column > kShownUnits) return std::nullopt;
    const UnitRecord& unit = player.units[column - 1];
    if (!unit.InUse()) return std::nullopt;
    if (row == kWorthRow) return ExplainWorth(unit, separator);
    if (row == kBattleScoreRow) return ExplainBattleScore(unit, separator);
    if (row == kWarBeltScoreRow) return ExplainWarBeltScore(unit, separator);
    return std::nullopt;
}

}  // namespace skald
