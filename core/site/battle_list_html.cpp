#include "site/battle_list_html.h"

#include <algorithm>

#include "battle/score_ratio.h"
#include "season/battle_series.h"
#include "season/standings_cells.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {

namespace {

// The columns of the list, by their place in PlayerBattleCells; kBattleScore stands for the
// Battle score, which the cells leave out. The battle's name, the result and the two scores
// come first, so that a phone shows them without scrolling the list sideways; the log's file
// name, which only tells battles of one name apart, comes last.
constexpr std::size_t kBattleScore = kPlayerBattleColumns;
struct ListColumn {
    std::size_t cell;
    TextColumn kind;
};
constexpr ListColumn kListColumns[] = {
    {3, TextColumn::Name},    // Battle, linked to its page
    {5, TextColumn::Short},   // Won
    {9, TextColumn::Figure},  // War Belt score
    {kBattleScore, TextColumn::Figure},
    {1, TextColumn::Date},
    {2, TextColumn::Short},   // Time
    {4, TextColumn::Short},   // Side
    {6, TextColumn::Figure},  // Cost
    {7, TextColumn::Figure},  // Worth
    {8, TextColumn::Figure},  // Vict. worth
    {0, TextColumn::Short},   // Log
};
constexpr std::size_t kFileCell = 0;

std::vector<ChartPoint> ChartPoints(const std::vector<PlayerBattle>& battles,
                                    const PageOfLog& pageOf) {
    std::vector<ChartPoint> points;
    for (const ScorePoint& p : ScoreSeries(battles))
        points.push_back({p.label, p.warBeltScore, p.battleScore,
                          "../" + pageOf(battles[p.battle].file), p.rating});
    return points;
}

}  // namespace

std::string BattleListHtml(const std::vector<PlayerBattle>& battles, std::string_view title,
                           const PageOfLog& pageOf) {
    // The table runs newest first (the chart's date order the other way round) and names
    // each battle by its name (its log's file name when it has none), linked; the Battle
    // score beside the War Belt score, as the chart draws both.
    const std::vector<ScorePoint> dated = ScoreSeries(battles);
    std::vector<const PlayerBattle*> newest;
    for (auto p = dated.rbegin(); p != dated.rend(); ++p) newest.push_back(&battles[p->battle]);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(newest.size());
    for (const PlayerBattle* b : newest) {
        const auto cells = PlayerBattleCells(*b, kSiteSeparator);
        std::vector<std::string> row;
        row.reserve(std::size(kListColumns));
        for (const ListColumn& column : kListColumns)
            row.push_back(column.cell == kBattleScore
                              ? ScoreText(b->sums.BattleScore(), kSiteSeparator)
                              : cells[column.cell]);
        if (row[0].empty()) row[0] = cells[kFileCell];
        rows.push_back(std::move(row));
    }
    std::vector<std::string_view> headings;
    std::vector<TextColumn> kinds;
    for (const ListColumn& column : kListColumns) {
        headings.push_back(column.cell == kBattleScore ? "Battle score"
                                                       : kPlayerBattleHeadings[column.cell]);
        kinds.push_back(column.kind);
    }
    const auto linkOf = [&](std::size_t r, std::size_t c) {
        return c == 0 ? "../" + pageOf(newest[r]->file) : std::string();
    };
    const std::vector<ChartPoint> points = ChartPoints(battles, pageOf);
    std::string html =
        "<div class=\"charts\">" +
        ScoreChartSvg(points, std::string(title) + ": War Belt score and Battle score per battle");
    // A player's rating beside the scores; a clan has none.
    if (std::any_of(points.begin(), points.end(), [](const ChartPoint& p) { return p.rating; }))
        html += RatingChartSvg(points, std::string(title) + ": rating after each battle");
    return html + "</div>" + TextTableHtml(headings, rows, kinds, linkOf, "battles");
}

}  // namespace skald
