// Whether a file's bytes hold a battle log at all: a file of some other kind, named by mistake,
// holds none of its keys.
#pragma once

#include <string_view>

namespace skald {

// True when a line of `bytes` begins with one of the header keys or with "Player Name::", the
// first key of a player's section.
bool HoldsBattleLog(std::string_view bytes);

}  // namespace skald
