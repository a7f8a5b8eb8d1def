// The tally of soldier fates into each unit's worth, and of units into their player's totals.
#pragma once

#include "read/battle_records.h"

namespace skald {

// Counts the fates of every shown unit of every shown player in use and computes cost,
// worth and victoriousWorth, adding them to the player's totals. Relies on the players
// having been cleared before the read: running it twice counts every soldier twice.
// A unit with no soldier rows is worth 0.
void ProcessData(Players& players);

// The arithmetic of a unit's worth, shared by the tally and the explanation of its figures.
//
// The unit's survivors as its worth counts them: its victorious and withdrawn men and half of
// its routed ones, before rounding.
double Survivors(const UnitRecord& unit);
// The share `part` of a unit's `soldierCount` men in units of its initial cost, before
// rounding: the quotient first, then the product, as the game's own figures are made.
// `soldierCount` is not 0.
double CostShare(double part, int16_t soldierCount, int16_t initialCost);

}  // namespace skald
