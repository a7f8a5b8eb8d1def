#include "site/battle_list_html.h"

#include <algorithm>

#include "battle/score_ratio.h"
#include "season/battle_series.h"
#include "season/standings_cells.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {

namespace {

constexpr std::size_t kBattleColumn = 3;  // of PlayerBattleCells: the battle's name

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
    // each battle by its name, linked; the Battle score beside the War Belt score, as the
    // chart draws both.
    const std::vector<ScorePoint> dated = ScoreSeries(battles);
    std::vector<const PlayerBattle*> newest;
    for (auto p = dated.rbegin(); p != dated.rend(); ++p) newest.push_back(&battles[p->battle]);
    std::vector<std::vector<std::string>> rows;
    for (const PlayerBattle* b : newest) {
        const auto cells = PlayerBattleCells(*b, kSiteSeparator);
        std::vector<std::string> row(cells.begin(), cells.end());
        if (row[kBattleColumn].empty()) row[kBattleColumn] = std::string(LogFileName(b->file));
        row.insert(row.end() - 1, ScoreText(b->sums.BattleScore(), kSiteSeparator));
        rows.push_back(std::move(row));
    }
    std::vector<std::string_view> headings(kPlayerBattleHeadings.begin(),
                                           kPlayerBattleHeadings.end());
    headings.insert(headings.end() - 1, "Battle score");
    const auto linkOf = [&](std::size_t r, std::size_t c) {
        return c == kBattleColumn ? "../" + pageOf(newest[r]->file) : std::string();
    };
    const std::vector<ChartPoint> points = ChartPoints(battles, pageOf);
    std::string html =
        ScoreChartSvg(points, std::string(title) + ": War Belt score and Battle score per battle");
    // A player's rating beside the scores; a clan has none.
    if (std::any_of(points.begin(), points.end(), [](const ChartPoint& p) { return p.rating; }))
        html += RatingChartSvg(points, std::string(title) + ": rating after each battle");
    return html + TextTableHtml(headings, rows, kPlayerBattleCostColumn, linkOf);
}

}  // namespace skald
