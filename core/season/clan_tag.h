// The clan of a player: the tag in square brackets at the start of the name, as clans mark
// their members ("[Wolf]Asgeir" is of "Wolf").
#pragma once

#include <string_view>

namespace skald {

// The tag between a leading "[" and the first "]" after it; empty (no clan) for a name that
// does not start with "[", has no "]" or has nothing between the two.
std::string_view ClanOf(std::string_view name);

}  // namespace skald
