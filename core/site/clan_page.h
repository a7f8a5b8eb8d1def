// The page of one clan in a battle archive: its members, its standing, the battles of its
// members with their scores as a chart, and the units across them.
#pragma once

#include <string>
#include <vector>

#include "season/standings.h"
#include "site/battle_list_html.h"

namespace skald {

std::string ClanPageHtml(const ClanStanding& clan, const Standings& standings,
                         const PageOfLog& pageOf);
// The same with the clan's `members` given, as the standings' table has them and in its
// order: a site of many clans takes them from one table.
std::string ClanPageHtml(const ClanStanding& clan, const std::vector<PlayerStanding>& members,
                         const Standings& standings, const PageOfLog& pageOf);

}  // namespace skald
