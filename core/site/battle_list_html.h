// The battles of a player or of a clan on their page: the War Belt score and the Battle
// score of each as a chart, and a table of them whose headings sort it, each battle linked
// to its page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "season/player_battles.h"

namespace skald {

// The site's page of the log `file` ("battles/x.html"); empty when it has none.
using PageOfLog = std::function<std::string(const std::string& file)>;

std::string BattleListHtml(const std::vector<PlayerBattle>& battles, std::string_view title,
                           const PageOfLog& pageOf);

}  // namespace skald
