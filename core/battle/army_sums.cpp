/*
 * Works the scores out from the sums on each call, so after += they are weighted by cost: 50 of
 * 100 plus 300 of 300 gives 87.5, not 75.
 */
#include "battle/army_sums.h"

#include "battle/score_ratio.h"

namespace skald {

std::optional<double> ArmySums::BattleScore() const {
    return ScorePercent(worth, cost);
}

std::optional<double> ArmySums::WarBeltScore() const {
    return ScorePercent(victoriousWorth, cost);
}

ArmySums& ArmySums::operator+=(const ArmySums& other) {
    cost += other.cost;
    worth += other.worth;
    victoriousWorth += other.victoriousWorth;
    return *this;
}

}  // namespace skald
