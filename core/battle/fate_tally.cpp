/*
 * Turns each soldier's fate into counts, and the counts into what the unit is worth. ProcessData
 * hands every shown unit in use to TallyUnit, which must count first, since Survivors and both
 * worth figures read the counts. The finished figures are then added to the player's totals.
 */
#include "battle/fate_tally.h"

#include <string_view>

#include "read/text_rules.h"

namespace skald {

namespace {

void CountFate(UnitRecord& unit, std::string_view status) {
    // A status that matches none of these raises no count, yet its soldier stays in soldierCount
    // and so lowers the unit's share.
    if (status == "VICTORIOUS")
        ++unit.victoriousCount;
    else if (status == "WITHDREW")
        ++unit.withdrewCount;
    else if (status == "DEAD")
        ++unit.deadCount;
    else if (status == "CAPTURED")
        ++unit.capturedCount;
    else if (status == "ROUTED")
        ++unit.routedCount;
}

// The share, rounded; a unit with no soldier rows is worth 0.
int16_t RoundedCostShare(double part, int16_t soldierCount, int16_t initialCost) {
    if (soldierCount == 0) return 0;
    return RoundHalfEven16(CostShare(part, soldierCount, initialCost)).value;
}

void TallyUnit(UnitRecord& unit) {
    for (int s = 1; s <= unit.soldierCount; ++s) CountFate(unit, unit.soldiers[s].status);
    unit.cost = unit.initialCost;
    // Rounded to whole men before the share is taken: 10 victorious, 3 withdrawn and 5 routed of
    // 20 give 15.5, so 16, and an initial cost of 500 gives a worth of 400.
    const int16_t survivors = RoundHalfEven16(Survivors(unit)).value;
    unit.worth = RoundedCostShare(survivors, unit.soldierCount, unit.initialCost);
    unit.victoriousWorth =
        RoundedCostShare(unit.victoriousCount, unit.soldierCount, unit.initialCost);
}

}  // namespace

double Survivors(const UnitRecord& unit) {
    return unit.victoriousCount + unit.withdrewCount + 0.5 * unit.routedCount;
}

double CostShare(double part, int16_t soldierCount, int16_t initialCost) {
    return (part / soldierCount) * initialCost;
}

void ProcessData(Players& players) {
    for (int p = 0; p < kShownPlayers; ++p) {
        PlayerRecord& player = players[p];
        if (!player.InUse()) continue;
        for (int u = 0; u < kShownUnits; ++u) {
            UnitRecord& unit = player.units[u];
            if (!unit.InUse()) continue;
            TallyUnit(unit);
            player.costTotal += unit.cost;
            player.worthTotal += unit.worth;
            player.victoriousWorthTotal += unit.victoriousWorth;
        }
    }
}

}  // namespace skald
