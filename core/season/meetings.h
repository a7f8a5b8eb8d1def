// Who met whom: each battle of the season with the players who fought it and on which side,
// the ground that a rivalry of two players (VersusOf) and a player's rivals and partners
// (RivalsAndPartnersOf) are counted on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "battle/army_sums.h"
#include "season/battle_order.h"

namespace skald {

// One player name in one battle: all its armies there together (a name may stand in two
// slots).
struct Participant {
    std::string name;       // after the aliases
    bool attacker = false;  // one of its armies attacked
    bool defender = false;  // one defended
    bool won = false;       // one was on the winning side
    ArmySums sums;

    // The side it fought on, when it fought on exactly one.
    bool OnOneSide() const { return attacker != defender; }
    bool SameSide(const Participant& other) const {
        return OnOneSide() && other.OnOneSide() && attacker == other.attacker;
    }
    bool OtherSide(const Participant& other) const {
        return OnOneSide() && other.OnOneSide() && attacker != other.attacker;
    }
};

// Its texts are views of the standings' own, valid while the standings live and are not
// added to: a season's battle names may be long, and every battle's meeting is made at once.
struct Meeting {
    std::string_view file;  // the path of the log, as given
    std::string_view date, time, battleName;
    BattleOrder order;
    std::vector<Participant> players;  // by name

    // The participant of that name; none when the name did not fight it.
    const Participant* Find(const std::string& name) const;
};

}  // namespace skald
