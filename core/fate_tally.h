// The tally of soldier fates into each unit's worth, and of units into their player's totals.
#pragma once

#include "battle_records.h"

namespace skald {

// Counts the fates of every shown unit of every shown player in use and computes cost,
// worth and victoriousWorth, adding them to the player's totals. Relies on the players
// having been cleared before the read: running it twice counts every soldier twice.
// A unit with no soldier rows is worth 0.
void ProcessData(Players& players);

}  // namespace skald
