#include "site/svg_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "battle/fate_colours.h"
#include "site/html_text.h"

namespace skald {

namespace {

constexpr int kWidth = 640;
constexpr int kScoreHeight = 260;
constexpr int kLeft = 48, kRight = 16, kTop = 28, kBottom = 64;
constexpr std::string_view kWarBeltColour = "#b5651d";
constexpr std::string_view kBattleColour = "#3a6ea5";
constexpr std::string_view kRatingColour = "#880000";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string Open(std::string_view title, int height) {
    const std::string name = HtmlEscaped(title);
    return "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
           std::to_string(kWidth) + " " + std::to_string(height) + "\" role=\"img\" aria-label=\"" +
           name + "\"><title>" + name + "</title>";
}

std::string Text(double x, double y, std::string_view anchor, std::string_view text,
                 std::string_view extra = "") {
    return "<text x=\"" + ChartNumber(x) + "\" y=\"" + ChartNumber(y) + "\" text-anchor=\"" +
           std::string(anchor) + "\"" + std::string(extra) + ">" + HtmlEscaped(text) + "</text>";
}

std::string Legend(double x, double y, std::string_view colour, std::string_view name) {
    return "<rect x=\"" + ChartNumber(x) + "\" y=\"" + ChartNumber(y - 9) +
           "\" width=\"10\" height=\"10\" fill=\"" + std::string(colour) + "\"/>" +
           Text(x + 14, y, "start", name);
}

double Highest(const std::vector<ChartPoint>& points) {
    double highest = 100;
    for (const ChartPoint& p : points)
        for (const auto& score : {p.warBeltScore, p.battleScore})
            if (score) highest = std::max(highest, *score);
    return std::ceil(highest / 20) * 20;
}

// Five grid lines from `lowest` (at the bottom) to `lowest` + `span`, labelled with `unit`.
std::string Axis(double span, double lowest = 0, std::string_view unit = " %") {
    std::string svg;
    const double plotHeight = kScoreHeight - kTop - kBottom;
    for (int step = 0; step <= 4; ++step) {
        const double value = lowest + span * step / 4;
        const double y = kTop + plotHeight - plotHeight * step / 4;
        svg += "<line class=\"grid\" x1=\"" + ChartNumber(kLeft) + "\" x2=\"" +
               ChartNumber(kWidth - kRight) + "\" y1=\"" + ChartNumber(y) + "\" y2=\"" +
               ChartNumber(y) + "\" stroke=\"#ccc\"/>";
        svg += Text(kLeft - 4, y + 4, "end", ChartNumber(value) + std::string(unit));
    }
    return svg;
}

struct Series {
    std::string_view name;
    std::string_view cssClass;
    std::string_view colour;
    std::optional<double> ChartPoint::*score;
    double lowest = 0;             // the value at the bottom of the chart
    std::string_view unit = " %";  // after a value in a point's title
};

std::string Line(const std::vector<ChartPoint>& points, const Series& series, double highest) {
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kScoreHeight - kTop - kBottom;
    const double step = points.size() > 1 ? plotWidth / static_cast<double>(points.size() - 1) : 0;
    std::string path, dots;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<double>& score = points[i].*series.score;
        if (!score) continue;
        const double x =
            points.size() > 1 ? kLeft + step * static_cast<double>(i) : kLeft + plotWidth / 2;
        const double y = kTop + plotHeight - plotHeight * ((*score - series.lowest) / highest);
        path += (path.empty() ? "" : " ") + ChartNumber(x) + "," + ChartNumber(y);
        std::string dot = "<circle class=\"point " + std::string(series.cssClass) + "\" cx=\"" +
                          ChartNumber(x) + "\" cy=\"" + ChartNumber(y) + "\" r=\"4\" fill=\"" +
                          std::string(series.colour) + "\"><title>" + HtmlEscaped(points[i].label) +
                          ": " + std::string(series.name) + " " + ChartNumber(*score) +
                          std::string(series.unit) + "</title></circle>";
        if (!points[i].link.empty())
            dot = "<a href=\"" + HtmlEscaped(points[i].link) + "\">" + dot + "</a>";
        dots += dot;
    }
    if (path.empty()) return "";
    return "<polyline fill=\"none\" stroke=\"" + std::string(series.colour) +
           "\" stroke-width=\"2\" points=\"" + path + "\"/>" + dots;
}

std::string XLabels(const std::vector<ChartPoint>& points) {
    const double plotWidth = kWidth - kLeft - kRight;
    const std::size_t every = std::max<std::size_t>(1, (points.size() + 7) / 8);
    std::string svg;
    for (std::size_t i = 0; i < points.size(); i += every) {
        const double x = points.size() > 1 ? kLeft + plotWidth * static_cast<double>(i) /
                                                         static_cast<double>(points.size() - 1)
                                           : kLeft + plotWidth / 2;
        const double y = kScoreHeight - kBottom + 16;
        svg += Text(x, y, "end", points[i].label,
                    " transform=\"rotate(-30 " + ChartNumber(x) + " " + ChartNumber(y) + ")\"");
    }
    return svg;
}

}  // namespace

std::string ChartNumber(double value) {
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

std::string ScoreChartSvg(const std::vector<ChartPoint>& points, std::string_view title) {
    const double highest = Highest(points);
    std::string svg = Open(title, kScoreHeight);
    svg += Axis(highest);
    const Series warBelt{"War Belt score", "warbelt", kWarBeltColour, &ChartPoint::warBeltScore};
    const Series battle{"Battle score", "battle", kBattleColour, &ChartPoint::battleScore};
    svg += Line(points, battle, highest);
    svg += Line(points, warBelt, highest);
    svg += XLabels(points);
    svg += Legend(kLeft, 16, kWarBeltColour, warBelt.name);
    svg += Legend(kLeft + 140, 16, kBattleColour, battle.name);
    return svg + "</svg>";
}

std::string RatingChartSvg(const std::vector<ChartPoint>& points, std::string_view title) {
    double lowest = 0, highest = 5;
    for (const ChartPoint& p : points)
        if (p.rating) {
            lowest = std::min(lowest, std::floor(*p.rating / 5) * 5);
            highest = std::max(highest, std::ceil(*p.rating / 5) * 5);
        }
    std::string svg = Open(title, kScoreHeight);
    svg += Axis(highest - lowest, lowest, "");
    const Series rating{"Rating", "rating", kRatingColour, &ChartPoint::rating, lowest, ""};
    svg += Line(points, rating, highest - lowest);
    svg += XLabels(points);
    svg += Legend(kLeft, 16, kRatingColour, "Rating (mu - 3 sigma) after the battle");
    return svg + "</svg>";
}

std::string FatesChartSvg(const std::vector<UnitOutcome>& units, std::string_view title) {
    constexpr int kBar = 18, kGap = 6, kLabel = 150, kLegend = 28;
    const int height = kLegend + static_cast<int>(units.size()) * (kBar + kGap) + kGap;
    long long largest = 1;
    for (const UnitOutcome& unit : units) largest = std::max(largest, unit.soldiers);
    const double scale =
        static_cast<double>(kWidth - kLabel - kRight) / static_cast<double>(largest);

    std::string svg = Open(title, height);
    for (int f = 0; f < kFates; ++f)
        svg += Legend(8 + 100 * f, 16, kFateColourNames[f], kFateNames[f]);
    for (std::size_t u = 0; u < units.size(); ++u) {
        const UnitOutcome& unit = units[u];
        const double y = kLegend + static_cast<double>(u) * (kBar + kGap);
        svg += Text(kLabel - 6, y + kBar - 5, "end", unit.unitType);
        double x = kLabel;
        for (int f = 0; f < kFates; ++f) {
            if (unit.fates[f] == 0) continue;
            const double w = static_cast<double>(unit.fates[f]) * scale;
            svg += "<rect class=\"bar fate-" + Lower(kFateNames[f]) + "\" x=\"" + ChartNumber(x) +
                   "\" y=\"" + ChartNumber(y) + "\" width=\"" + ChartNumber(w) + "\" height=\"" +
                   std::to_string(kBar) + "\" fill=\"" + std::string(kFateColourNames[f]) +
                   "\"><title>" + HtmlEscaped(unit.unitType) + ": " +
                   std::to_string(unit.fates[f]) + " " + Lower(kFateNames[f]) + "</title></rect>";
            x += w;
        }
    }
    return svg + "</svg>";
}

}  // namespace skald
