// The page of one player in a battle archive: the player's standing, the battles with
// their scores and the rating as charts, the rivals and partners met most with the record
// against or beside each, and the units across the battles.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "season/standings.h"
#include "site/battle_list_html.h"

namespace skald {

// The rivals and partners a page lists at most.
inline constexpr std::size_t kMostMet = 10;

// `meetings` are the standings' (Standings::Meetings), worked out once for every page.
std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const std::vector<Meeting>& meetings, const PageOfLog& pageOf);

}  // namespace skald
