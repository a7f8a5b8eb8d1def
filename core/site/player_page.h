// The page of one player in a battle archive: the player's figures as cards and their
// standing, the battles with their scores and the rating as charts, the rivals and partners
// met most with the record against or beside each, and the units across the battles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "season/standings.h"
#include "season/standings_table.h"
#include "site/battle_list_html.h"

namespace skald {

// The figures of a player (or a clan) as a row of cards: battles, win rate, the War Belt and
// Battle scores, the rating and rank when rated, and `clanHtml` (a link) when not empty.
std::string StatCardsHtml(const PlayerStanding& player, std::string_view clanHtml = "");

// The units across the battles of a player's or a clan's page, as a table without the
// owner's column, which the page names in its heading.
std::string OwnUnitsHtml(std::vector<UnitStanding> units, UnitOwner owner);

// The rivals and partners a page lists at most.
inline constexpr std::size_t kMostMet = 10;

// `meetings` are the standings' (Standings::Meetings), worked out once for every page.
std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const std::vector<Meeting>& meetings, const PageOfLog& pageOf);

}  // namespace skald
