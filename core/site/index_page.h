// The top page of a battle archive: the standings of the players and of the clans, the
// battles by date, the logs that could not be read and the aliases applied.
#pragma once

#include <string>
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

std::string IndexPageHtml(const Standings& standings, const std::vector<IndexedBattle>& battles);

}  // namespace skald
