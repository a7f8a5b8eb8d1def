/*
 * Puts a player's battles in date order for the chart. ScoreSeries gives each battle a number from
 * BattleMoment, which reads date and time through Parts, sorts by it and then drops it, leaving
 * points that carry both scores and the index of their battle. The number serves for comparing,
 * not for measuring the time between battles.
 */
#include "battle_series.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace skald {

namespace {

std::string_view Blankless(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The numbers of `text` split at `separator`, each of 1 to `widest` digits; none when any
// part is not.
std::optional<std::vector<int>> Parts(std::string_view text, char separator, std::size_t widest) {
    std::vector<int> parts;
    while (true) {
        // Without a further separator the part runs to the end of the text, which also ends the
        // loop. For "12/05/" the third part is empty, so the whole text is refused.
        const std::size_t end = std::min(text.find(separator), text.size());
        const std::string_view part = text.substr(0, end);
        int value = 0;
        const auto [at, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || part.size() > widest || error != std::errc() ||
            at != part.data() + part.size())
            return std::nullopt;
        parts.push_back(value);
        if (end == text.size()) return parts;
        text.remove_prefix(end + 1);
    }
}

long long SecondsOfDay(std::string_view time) {
    const std::optional<std::vector<int>> parts = Parts(Blankless(time), ':', 2);
    // Hours and minutes are needed, seconds may be missing: "21:30" gives 77400.
    if (!parts || parts->size() < 2 || parts->size() > 3) return 0;
    const int hours = (*parts)[0], minutes = (*parts)[1];
    const int seconds = parts->size() == 3 ? (*parts)[2] : 0;
    if (hours > 23 || minutes > 59 || seconds > 60) return 0;
    return hours * 3600LL + minutes * 60LL + seconds;
}

}  // namespace

std::optional<long long> BattleMoment(std::string_view date, std::string_view time) {
    const std::optional<std::vector<int>> parts = Parts(Blankless(date), '/', 4);
    if (!parts || parts->size() != 3) return std::nullopt;
    const int day = (*parts)[0], month = (*parts)[1];
    int year = (*parts)[2];
    if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
    // So 69 becomes 2069 and 70 becomes 1970, while 2024 stays as written.
    if (year < 100) year += year < 70 ? 2000 : 1900;
    // Each month counts as 31 days, which keeps the order without a calendar: 31/01/24 gives
    // 752958 days and 01/02/24 gives 752959. Shorter months merely leave a gap.
    const long long days = (year * 12LL + (month - 1)) * 31 + (day - 1);
    return days * 86400 + SecondsOfDay(time);
}

std::vector<ScorePoint> ScoreSeries(const std::vector<PlayerBattle>& battles) {
    struct Keyed {
        long long moment;
        ScorePoint point;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(battles.size());
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const PlayerBattle& b = battles[i];
        const std::string label =
            b.time.empty() ? b.date
                           : std::string(Blankless(b.date)) + " " + std::string(Blankless(b.time));
        // An unreadable date gets the largest value, so it sorts behind every dated battle.
        keyed.push_back(
            {BattleMoment(b.date, b.time).value_or(std::numeric_limits<long long>::max()),
             {i, label, b.BattleScore(), b.WarBeltScore()}});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.moment < b.moment; });
    std::vector<ScorePoint> series;
    series.reserve(keyed.size());
    for (Keyed& k : keyed) series.push_back(std::move(k.point));
    return series;
}

}  // namespace skald
