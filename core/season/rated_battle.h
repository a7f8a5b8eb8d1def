// Whether a battle moves the ratings, and its two teams when it does. A battle is rated when
// its date is a calendar date, "Victory for::" names "Attackers" or "Defenders", each side
// has a named player and no name stands on both sides. The attackers (stance "Attacker") are
// one team, the defenders the other, each name once; players of any other stance take no
// part. Any other battle still counts in the standings but leaves the ratings alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "season/battle_digest.h"

namespace skald {

struct RatedBattle {
    std::vector<std::string> winners;  // names after the aliases, each once, in slot order
    std::vector<std::string> losers;

    bool operator==(const RatedBattle&) const = default;
};

// `names` holds each army's name after the aliases, as `log.armies` orders them.
std::optional<RatedBattle> RatedBattleOf(const LogDigest& log,
                                         const std::vector<std::string>& names);

}  // namespace skald
