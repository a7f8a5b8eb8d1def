// The battle records written out as text, one "field=value" line per field, so that a test
// can compare two reads field by field and print where they differ. Bytes outside printable
// ASCII are written as \xNN.
#pragma once

#include <string>

#include "battle_records.h"

namespace skald::test {

std::string SummaryText(const BattleSummary& s);
std::string SoldierText(const SoldierRecord& s);
// The fields a unit's key lines fill: unitType, isGeneral, kills, losses, initialCost.
std::string UnitKeyText(const UnitRecord& u);
// Every field of the unit and all its soldier slots, 0 to 120.
std::string UnitText(const UnitRecord& u);
// The fields a player's key lines fill: the name and the eleven player keys.
std::string PlayerKeyText(const PlayerRecord& p);
// Every field of the player and all its unit slots.
std::string PlayerText(const PlayerRecord& p);
// The summary and every player slot.
std::string RecordsText(const BattleRecords& r);

// Whether two slots hold the same in every field, inner slots included (the text above
// tells where they differ).
bool Equal(const SoldierRecord& a, const SoldierRecord& b);
bool Equal(const UnitRecord& a, const UnitRecord& b);
bool Equal(const PlayerRecord& a, const PlayerRecord& b);

// Whether a slot holds nothing at all: every text empty, every number 0, every inner slot too.
bool IsEmpty(const SoldierRecord& s);
bool IsEmpty(const UnitRecord& u);
bool IsEmpty(const PlayerRecord& p);

}  // namespace skald::test
