/*
 * Scores one battle as percentages of its cost, from its worth or victorious worth.
 */
#include "player_battles.h"

#include "score_ratio.h"

namespace skald {

std::optional<double> PlayerBattle::BattleScore() const {
    return ScorePercent(worth, cost);
}

std::optional<double> PlayerBattle::WarBeltScore() const {
    return ScorePercent(victoriousWorth, cost);
}

}  // namespace skald
