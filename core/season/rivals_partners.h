// A player's rivals and partners: each other player met in a battle, against (on the other
// side) or beside (on the same side), with the record of those battles, the players met most
// first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "season/meetings.h"

namespace skald {

struct Acquaintance {
    std::string name;
    int against = 0;      // battles on the other side
    int wonAgainst = 0;   // of those, won by the player's side
    int lostAgainst = 0;  // won by the other's
    int together = 0;     // battles on the same side
    int wonTogether = 0;

    int Met() const { return against + together; }
    bool operator==(const Acquaintance&) const = default;
};

// Everyone `name` met over `meetings`, by the battles met, most first, then by name; at most
// `most` of them.
std::vector<Acquaintance> RivalsAndPartnersOf(const std::vector<Meeting>& meetings,
                                              const std::string& name, std::size_t most);

}  // namespace skald
