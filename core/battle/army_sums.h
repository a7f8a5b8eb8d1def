// The sums of an army's (or of many armies') cost, worth and victorious worth, and the two
// scores over them, as a battle of a player, a row of the standings and a unit type's row
// each carry them.
#pragma once

#include <optional>

namespace skald {

struct ArmySums {
    long long cost = 0;
    long long worth = 0;
    long long victoriousWorth = 0;

    // worth / cost and victorious worth / cost, as percentages; none while the cost is 0.
    std::optional<double> BattleScore() const;
    std::optional<double> WarBeltScore() const;

    ArmySums& operator+=(const ArmySums& other);
    bool operator==(const ArmySums&) const = default;
};

}  // namespace skald
