// Players' standings built in the tests from their figures, and the figures of a standing
// without its rating and rank, for the tests of the sums.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "season/standings.h"

namespace skald::test {

inline PlayerStanding Row(std::string name, int battles, int asAttacker, int asDefender, int won,
                          long long cost, long long worth, long long victoriousWorth) {
    PlayerStanding row;
    row.name = std::move(name);
    row.battles = battles;
    row.asAttacker = asAttacker;
    row.asDefender = asDefender;
    row.won = won;
    row.sums = {cost, worth, victoriousWorth};
    return row;
}

inline PlayerStanding Figures(PlayerStanding row) {
    row.rating.reset();
    row.rank = 0;
    return row;
}

inline std::vector<PlayerStanding> Figures(std::vector<PlayerStanding> rows) {
    for (PlayerStanding& row : rows) row = Figures(std::move(row));
    return rows;
}

}  // namespace skald::test
