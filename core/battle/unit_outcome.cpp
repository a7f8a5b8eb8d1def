/*
 * Turns a tallied player's unit records into outcomes for the screen, taking counts and sums as
 * they stand, so ProcessData must have run first.
 */
#include "battle/unit_outcome.h"

#include "read/windows_1252.h"

namespace skald {

std::vector<UnitOutcome> UnitOutcomes(const PlayerRecord& player) {
    std::vector<UnitOutcome> units;
    for (int u = 0; u < kShownUnits; ++u) {
        const UnitRecord& unit = player.units[u];
        if (!unit.InUse()) continue;
        UnitOutcome& outcome = units.emplace_back();
        outcome.unitType = DecodeWindows1252(unit.unitType);
        outcome.soldiers = unit.soldierCount;
        // The order must match kFateNames, Victorious first and Dead last, since position alone
        // ties a count to its name.
        outcome.fates = {unit.victoriousCount, unit.withdrewCount, unit.routedCount,
                         unit.capturedCount, unit.deadCount};
        outcome.cost = unit.cost;
        outcome.worth = unit.worth;
        outcome.victoriousWorth = unit.victoriousWorth;
    }
    return units;
}

}  // namespace skald
