// The page of one player in a battle archive: the player's figures as cards and their
// standing, the battles with their scores as a chart, and the units across them.
#pragma once

#include <string>
#include <string_view>

#include "season/standings.h"
#include "site/battle_list_html.h"

namespace skald {

// The figures of a player (or a clan) as a row of cards: battles, win rate, the War Belt and
// Battle scores, the rating and rank when rated, and `clanHtml` (a link) when not empty.
std::string StatCardsHtml(const PlayerStanding& player, std::string_view clanHtml = "");

std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const PageOfLog& pageOf);

}  // namespace skald
