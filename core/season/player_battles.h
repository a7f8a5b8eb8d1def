// One battle of a player name (or of a clan) across battle logs, as the standings count it:
// in which log it fought, on which side, whether on the winning side, and its army's sums
// there (a clan's: its members' armies together). The battles window lists them and charts
// their scores.
#pragma once

#include <string>

#include <optional>

#include "battle/army_sums.h"
#include "season/weng_lin_rating.h"

namespace skald {

struct PlayerBattle {
    std::string file;              // the path of the log, as given
    std::string date;              // UTF-8, as the summary shows it
    std::string time;              // UTF-8
    std::string battleName;        // UTF-8
    std::string stance;            // UTF-8, as written; a clan's members' stances, " and " between
    bool won = false;              // on the winning side, as OnWinningSide tells it
    ArmySums sums;                 // of the army (a clan's: its members' armies together)
    std::optional<Rating> rating;  // the player's after this battle, when it was rated

    bool operator==(const PlayerBattle&) const = default;
};

}  // namespace skald
