// The record of two players: every battle where both fought, against each other (one an
// attacker, the other a defender) or side by side, in the season's order, with who won and
// both players' War Belt scores there. A battle where one of them stood on no side, or on
// both, is not counted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "season/meetings.h"

namespace skald {

enum class Relation { Against, Together };

struct VersusBattle {
    std::string file, date, time, battleName;
    Relation relation = Relation::Against;
    std::array<std::string, 2> stances;  // "Attacker" or "Defender", the two players' in order
    std::array<bool, 2> won{};           // each player's side won
    std::array<std::optional<double>, 2> warBeltScores;
};

struct VersusRecord {
    std::array<std::string, 2> names;
    int against = 0;
    std::array<int, 2> wonAgainst{};  // by the first player's side, by the second's
    int together = 0;
    int wonTogether = 0;
    std::vector<VersusBattle> battles;
};

// The record of `first` and `second` (names after the aliases) over `meetings`, given in the
// season's order.
VersusRecord VersusOf(const std::vector<Meeting>& meetings, const std::string& first,
                      const std::string& second);

}  // namespace skald
