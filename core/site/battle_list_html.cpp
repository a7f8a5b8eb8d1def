#include "site/battle_list_html.h"

#include <algorithm>

#include "season/battle_series.h"
#include "season/standings_cells.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {

namespace {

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
    std::vector<std::vector<std::string>> rows;
    for (const PlayerBattle& b : battles) {
        const auto cells = PlayerBattleCells(b, kSiteSeparator);
        rows.emplace_back(cells.begin(), cells.end());
    }
    std::vector<std::string_view> headings(kPlayerBattleHeadings.begin(),
                                           kPlayerBattleHeadings.end());
    const auto linkOf = [&](std::size_t r, std::size_t c) {
        return c == 0 ? "../" + pageOf(battles[r].file) : std::string();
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
