/*
 * Pairs each battle's finished chart point with its sort keys in a temporary record, stably sorts
 * the records, then moves the points out. Each point keeps its index into the input, so a caller
 * can find the battle again after the reordering.
 */
#include "season/battle_series.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "read/iso_date.h"

namespace skald {

namespace {

std::string Blankless(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

struct Dated {
    std::string date;  // ISO 8601, so that it sorts as text; empty when unreadable
    std::string time;  // "hh:mm:ss", as the game writes it with leading zeros
    ScorePoint point;
};

bool Earlier(const Dated& a, const Dated& b) {
    if (a.date.empty() != b.date.empty()) return b.date.empty();
    // Two undated battles compare equal even when their times differ, so the stable sort leaves
    // them in input order.
    if (a.date.empty()) return false;  // undated: as given
    return std::tie(a.date, a.time) < std::tie(b.date, b.time);
}

}  // namespace

std::vector<ScorePoint> ScoreSeries(const std::vector<PlayerBattle>& battles) {
    std::vector<Dated> dated;
    dated.reserve(battles.size());
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const PlayerBattle& b = battles[i];
        std::string time = Blankless(b.time);
        std::string label = Blankless(b.date);
        if (!time.empty()) label += " " + time;
        // The label already holds its own copy of the time, so the original can be moved away
        // here.
        dated.push_back({IsoDate(b.date),
                         std::move(time),
                         {i, std::move(label), b.sums.BattleScore(), b.sums.WarBeltScore(),
                          b.rating ? std::optional(b.rating->Ordinal()) : std::nullopt}});
    }
    std::stable_sort(dated.begin(), dated.end(), Earlier);
    std::vector<ScorePoint> series;
    series.reserve(dated.size());
    for (Dated& d : dated) series.push_back(std::move(d.point));
    return series;
}

}  // namespace skald
