// Where the pages of a player and of a clan lie in a battle archive, from its top folder.
#pragma once

#include <string>
#include <string_view>

namespace skald {

// "players/<slug>.html"
std::string PlayerPagePath(std::string_view name);
// "clans/<slug>.html"
std::string ClanPagePath(std::string_view tag);

}  // namespace skald
