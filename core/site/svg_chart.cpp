#include "site/svg_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "battle/fate_colours.h"
#include "site/html_text.h"

namespace skald {

namespace {

// The charts scale with the page (the style sheet gives them the page's width up to a
// measure); their text is 15 units high, which stays 11 pixels or more on a 390-pixel phone.
constexpr int kWidth = 480;
constexpr int kScoreHeight = 260;
constexpr int kLeft = 52, kRight = 36, kTop = 32, kBottom = 36;
constexpr double kCharWidth = 8.4;  // of a digit at the charts' text size, a little over
constexpr std::string_view kWarBeltColour = "#b5651d";
constexpr std::string_view kBattleColour = "#3a6ea5";
constexpr std::string_view kRatingColour = "#880000";

// A chart's text grows in one buffer; these add to its end.
void Put(std::string& svg, std::string_view text) {
    svg.append(text);
}

void PutInteger(std::string& svg, long long n) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    svg.append(buffer, result.ptr);
}

void PutLower(std::string& svg, std::string_view text) {
    for (const char c : text) svg += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The most bytes PlainTenths writes: a sign, 14 digits, a point and a decimal, and more.
constexpr std::size_t kTenthsBytes = 24;

// `value` to one decimal, as the charts write it, at `out`; the end of what it wrote, or null
// when it is too large for plain digits (or not a number), where the general conversion
// takes over.
char* PlainTenths(char* out, double value) {
    const double tenths = std::round(value * 10);
    // Below 10^15 tenths the number over ten is within 1/64 of the double nearest to it,
    // so its digits are those a conversion of that double to one decimal writes.
    if (!(std::abs(tenths) < 1e15)) return nullptr;
    auto t = static_cast<long long>(tenths);
    if (t == 0) {
        *out = '0';  // no "-0"
        return out + 1;
    }
    if (t < 0) {
        *out++ = '-';
        t = -t;
    }
    out = std::to_chars(out, out + kTenthsBytes - 1, t / 10).ptr;
    if (t % 10 != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + t % 10);
    }
    return out;
}

// ` name="number"`, added in one piece: the charts are mostly attributes.
void PutAttribute(std::string& svg, std::string_view name, double value) {
    char attribute[kTenthsBytes + 16];
    char* at = attribute;
    *at++ = ' ';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '=';
    *at++ = '"';
    if (char* end = PlainTenths(at, value)) {
        *end++ = '"';
        svg.append(attribute, end);
        return;
    }
    svg.append(attribute, at);
    AppendChartNumber(svg, value);
    svg += '"';
}

void PutOpen(std::string& svg, std::string_view title, int height) {
    Put(svg, "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ");
    PutInteger(svg, kWidth);
    svg += ' ';
    PutInteger(svg, height);
    Put(svg, "\" role=\"img\" aria-label=\"");
    AppendHtmlEscaped(svg, title);
    Put(svg, "\"><title>");
    AppendHtmlEscaped(svg, title);
    Put(svg, "</title>");
}

// `<text ...>` up to its content, which the caller adds, then PutTextEnd.
void PutTextStart(std::string& svg, double x, double y, std::string_view anchor,
                  std::string_view extra) {
    Put(svg, "<text");
    PutAttribute(svg, "x", x);
    PutAttribute(svg, "y", y);
    Put(svg, " text-anchor=\"");
    Put(svg, anchor);
    svg += '"';
    Put(svg, extra);
    svg += '>';
}

void PutTextEnd(std::string& svg) {
    Put(svg, "</text>");
}

void PutText(std::string& svg, double x, double y, std::string_view anchor, std::string_view text,
             std::string_view extra = "") {
    PutTextStart(svg, x, y, anchor, extra);
    AppendHtmlEscaped(svg, text);
    PutTextEnd(svg);
}

void PutLegend(std::string& svg, double x, double y, std::string_view colour,
               std::string_view name) {
    Put(svg, "<rect");
    PutAttribute(svg, "x", x);
    PutAttribute(svg, "y", y - 9);
    Put(svg, " width=\"10\" height=\"10\" fill=\"");
    Put(svg, colour);
    Put(svg, "\"/>");
    PutText(svg, x + 14, y, "start", name);
}

double Highest(const std::vector<ChartPoint>& points) {
    double highest = 100;
    for (const ChartPoint& p : points)
        for (const auto& score : {p.warBeltScore, p.battleScore})
            if (score) highest = std::max(highest, *score);
    return std::ceil(highest / 20) * 20;
}

// Five grid lines from `lowest` (at the bottom) to `lowest` + `span`, labelled with `unit`.
void PutAxis(std::string& svg, double span, double lowest = 0, std::string_view unit = " %") {
    const double plotHeight = kScoreHeight - kTop - kBottom;
    for (int step = 0; step <= 4; ++step) {
        const double value = lowest + span * step / 4;
        const double y = kTop + plotHeight - plotHeight * step / 4;
        Put(svg, "<line class=\"grid\"");
        PutAttribute(svg, "x1", kLeft);
        PutAttribute(svg, "x2", kWidth - kRight);
        PutAttribute(svg, "y1", y);
        PutAttribute(svg, "y2", y);
        Put(svg, " stroke=\"#ccc\"/>");
        // The label is a number and a unit: nothing in it to escape.
        PutTextStart(svg, kLeft - 4, y + 4, "end", "");
        AppendChartNumber(svg, value);
        AppendHtmlEscaped(svg, unit);
        PutTextEnd(svg);
    }
}

struct Series {
    std::string_view name;
    std::string_view cssClass;
    std::string_view colour;
    std::optional<double> ChartPoint::*score;
    double lowest = 0;             // the value at the bottom of the chart
    std::string_view unit = " %";  // after a value in a point's title
};

// One point of a series: a dot with its title, within a link to its battle when it has one.
void PutDot(std::string& dots, const ChartPoint& point, const Series& series, double x, double y,
            double score) {
    if (!point.link.empty()) {
        Put(dots, "<a href=\"");
        AppendHtmlEscaped(dots, point.link);
        Put(dots, "\">");
    }
    Put(dots, "<circle class=\"point ");
    Put(dots, series.cssClass);
    dots += '"';
    PutAttribute(dots, "cx", x);
    PutAttribute(dots, "cy", y);
    Put(dots, " r=\"4\" fill=\"");
    Put(dots, series.colour);
    Put(dots, "\"><title>");
    AppendHtmlEscaped(dots, point.label);
    Put(dots, ": ");
    Put(dots, series.name);
    dots += ' ';
    AppendChartNumber(dots, score);
    Put(dots, series.unit);
    Put(dots, "</title></circle>");
    if (!point.link.empty()) Put(dots, "</a>");
}

void PutLine(std::string& svg, const std::vector<ChartPoint>& points, const Series& series,
             double highest) {
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kScoreHeight - kTop - kBottom;
    const double step = points.size() > 1 ? plotWidth / static_cast<double>(points.size() - 1) : 0;
    // The polyline's points go before the dots, which are drawn over it.
    std::string path, dots;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<double>& score = points[i].*series.score;
        if (!score) continue;
        const double x =
            points.size() > 1 ? kLeft + step * static_cast<double>(i) : kLeft + plotWidth / 2;
        const double y = kTop + plotHeight - plotHeight * ((*score - series.lowest) / highest);
        if (!path.empty()) path += ' ';
        AppendChartNumber(path, x);
        path += ',';
        AppendChartNumber(path, y);
        PutDot(dots, points[i], series, x, y, *score);
    }
    if (path.empty()) return;
    Put(svg, "<polyline fill=\"none\" stroke=\"");
    Put(svg, series.colour);
    Put(svg, "\" stroke-width=\"2\" points=\"");
    Put(svg, path);
    Put(svg, "\"/>");
    Put(svg, dots);
}

// The date of a point's label ("dd/mm/yy hh:mm:ss"), which the axis shows.
std::string_view DateOf(std::string_view label) {
    return label.substr(0, label.find(' '));
}

// As many dates under the axis as stand side by side with a gap, evenly spread and centred
// on their points: the margins hold half a date, so none is cut at either edge.
void PutXLabels(std::string& svg, const std::vector<ChartPoint>& points) {
    if (points.empty()) return;
    const double plotWidth = kWidth - kLeft - kRight;
    std::size_t widest = 1;
    for (const ChartPoint& p : points) widest = std::max(widest, DateOf(p.label).size());
    const double labelWidth = static_cast<double>(widest) * kCharWidth + 12;
    const auto fit = std::max<std::size_t>(1, static_cast<std::size_t>(plotWidth / labelWidth));
    const std::size_t every = std::max<std::size_t>(1, (points.size() + fit - 1) / fit);
    for (std::size_t i = 0; i < points.size(); i += every) {
        const double x = points.size() > 1 ? kLeft + plotWidth * static_cast<double>(i) /
                                                         static_cast<double>(points.size() - 1)
                                           : kLeft + plotWidth / 2;
        PutText(svg, x, kScoreHeight - kBottom + 20, "middle", DateOf(points[i].label),
                " class=\"date\"");
    }
}

// The bytes of a chart's frame and legends, a little over, and of each point or bar: enough
// that a chart's buffer grows once or not at all.
constexpr std::size_t kChartBytes = 1024;
constexpr std::size_t kPointBytes = 256;

}  // namespace

void AppendChartNumber(std::string& out, double value) {
    char digits[kTenthsBytes];
    if (char* end = PlainTenths(digits, value)) {
        out.append(digits, end);
        return;
    }
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[400];               // the longest double written in full, with one decimal
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.size() > 2 && text.substr(text.size() - 2) == ".0") text.remove_suffix(2);
    out += text;
}

std::string ChartNumber(double value) {
    std::string text;
    AppendChartNumber(text, value);
    return text;
}

std::string ScoreChartSvg(const std::vector<ChartPoint>& points, std::string_view title) {
    const double highest = Highest(points);
    std::string svg;
    svg.reserve(kChartBytes + 2 * title.size() + points.size() * 3 * kPointBytes);
    PutOpen(svg, title, kScoreHeight);
    PutAxis(svg, highest);
    const Series warBelt{"War Belt score", "warbelt", kWarBeltColour, &ChartPoint::warBeltScore};
    const Series battle{"Battle score", "battle", kBattleColour, &ChartPoint::battleScore};
    PutLine(svg, points, battle, highest);
    PutLine(svg, points, warBelt, highest);
    PutXLabels(svg, points);
    PutLegend(svg, kLeft, 18, kWarBeltColour, warBelt.name);
    PutLegend(svg, kLeft + 170, 18, kBattleColour, battle.name);
    Put(svg, "</svg>");
    return svg;
}

std::string RatingChartSvg(const std::vector<ChartPoint>& points, std::string_view title) {
    double lowest = 0, highest = 5;
    for (const ChartPoint& p : points)
        if (p.rating) {
            lowest = std::min(lowest, std::floor(*p.rating / 5) * 5);
            highest = std::max(highest, std::ceil(*p.rating / 5) * 5);
        }
    std::string svg;
    svg.reserve(kChartBytes + 2 * title.size() + points.size() * 2 * kPointBytes);
    PutOpen(svg, title, kScoreHeight);
    PutAxis(svg, highest - lowest, lowest, "");
    const Series rating{"Rating", "rating", kRatingColour, &ChartPoint::rating, lowest, ""};
    PutLine(svg, points, rating, highest - lowest);
    PutXLabels(svg, points);
    PutLegend(svg, kLeft, 16, kRatingColour, "Rating (mu - 3 sigma) after the battle");
    Put(svg, "</svg>");
    return svg;
}

std::string FatesChartSvg(const std::vector<UnitOutcome>& units, std::string_view title) {
    constexpr int kBar = 20, kGap = 7, kLegend = 50, kScale = 30;
    // Room for the longest unit name whole (UTF-8 bytes overcount, which only widens it).
    std::size_t longest = 8;
    for (const UnitOutcome& unit : units) longest = std::max(longest, unit.unitType.size());
    const double labelRoom = std::min(240.0, static_cast<double>(longest) * kCharWidth + 12);
    const int plotBottom = kLegend + static_cast<int>(units.size()) * (kBar + kGap);
    long long largest = 1;
    for (const UnitOutcome& unit : units) largest = std::max(largest, unit.soldiers);
    const double scale = (kWidth - labelRoom - kRight) / static_cast<double>(largest);

    std::string svg;
    svg.reserve(kChartBytes * 2 + 2 * title.size() +
                units.size() * (kFates + 1) * (kPointBytes + 2 * longest));
    PutOpen(svg, title, plotBottom + kScale);
    // Three fates on the legend's first line, two on its second.
    for (int f = 0; f < kFates; ++f) {
        const int line = f / 3, place = f % 3;
        PutLegend(svg, 8 + 118 * place, 18 + 22 * line, kFateColourNames[f], kFateNames[f]);
    }
    // The scale: none, half and all of the largest unit's soldiers.
    for (const long long mark : {0LL, largest / 2, largest}) {
        const double x = labelRoom + static_cast<double>(mark) * scale;
        Put(svg, "<line class=\"grid\"");
        PutAttribute(svg, "x1", x);
        PutAttribute(svg, "x2", x);
        Put(svg, " y1=\"");
        PutInteger(svg, kLegend - 4);
        Put(svg, "\" y2=\"");
        PutInteger(svg, plotBottom);
        Put(svg, "\" stroke=\"#ccc\"/>");
        PutTextStart(svg, x, plotBottom + 18, "middle", "");
        PutInteger(svg, mark);
        PutTextEnd(svg);
    }
    for (std::size_t u = 0; u < units.size(); ++u) {
        const UnitOutcome& unit = units[u];
        const double y = kLegend + static_cast<double>(u) * (kBar + kGap);
        PutText(svg, labelRoom - 6, y + kBar - 5, "end", unit.unitType);
        double x = labelRoom;
        for (int f = 0; f < kFates; ++f) {
            if (unit.fates[f] == 0) continue;
            const double w = static_cast<double>(unit.fates[f]) * scale;
            Put(svg, "<rect class=\"bar fate-");
            PutLower(svg, kFateNames[f]);
            svg += '"';
            PutAttribute(svg, "x", x);
            PutAttribute(svg, "y", y);
            PutAttribute(svg, "width", w);
            Put(svg, " height=\"");
            PutInteger(svg, kBar);
            Put(svg, "\" fill=\"");
            Put(svg, kFateColourNames[f]);
            Put(svg, "\"><title>");
            AppendHtmlEscaped(svg, unit.unitType);
            Put(svg, ": ");
            PutInteger(svg, unit.fates[f]);
            svg += ' ';
            PutLower(svg, kFateNames[f]);
            Put(svg, "</title></rect>");
            // The count on its bar, where the bar holds it.
            char count[24];
            const auto digits = std::to_chars(count, count + sizeof count, unit.fates[f]);
            const auto countSize = static_cast<std::size_t>(digits.ptr - count);
            if (w >= static_cast<double>(countSize) * kCharWidth + 6)
                PutText(svg, x + w / 2, y + kBar - 5, "middle", std::string_view(count, countSize),
                        " class=\"count\"");
            x += w;
        }
    }
    Put(svg, "</svg>");
    return svg;
}

}  // namespace skald
