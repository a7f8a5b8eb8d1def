// The page of one player in a battle archive: the player's standing, the battles with
// their scores as a chart, and the units across them.
#pragma once

#include <string>

#include "season/standings.h"
#include "site/battle_list_html.h"

namespace skald {

std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const PageOfLog& pageOf);

}  // namespace skald
