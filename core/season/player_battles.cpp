/*
 * Both scores measure a worth against the same army cost, differing only in which worth.
 */
#include "season/player_battles.h"

#include "battle/score_ratio.h"

namespace skald {

std::optional<double> PlayerBattle::BattleScore() const {
    return ScorePercent(worth, cost);
}

std::optional<double> PlayerBattle::WarBeltScore() const {
    return ScorePercent(victoriousWorth, cost);
}

}  // namespace skald
