// The top page of a battle archive: its title and the season's span, cards of the season's
// figures, the clans, the players' leaderboard with the full standings a click away, the
// battles newest first, the logs that could not be read and the aliases applied.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "season/standings.h"

namespace skald {

// A battle as the index lists it; its texts UTF-8.
struct IndexedBattle {
    std::string page;  // "battles/x.html"
    std::string file;  // the path of its log, as given
    std::string date, time, battleName, winners;
    std::vector<std::string> players;  // as the log names them
};

// `title` heads the page ("Battle archive" unless the user names the archive otherwise).
inline constexpr std::string_view kDefaultSiteTitle = "Battle archive";
std::string IndexPageHtml(const Standings& standings, const std::vector<IndexedBattle>& battles,
                          std::string_view title = kDefaultSiteTitle);

}  // namespace skald
