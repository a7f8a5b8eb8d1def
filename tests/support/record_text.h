// The battle records written out as text, one "field=value" line per field of the records'
// field lists (record_fields.h), so that a test can compare two reads field by field and
// print where they differ. Bytes outside printable ASCII are written as \xNN. Two records
// are compared with their operator==.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "read/battle_records.h"
#include "read/record_fields.h"
#include "read/unit_prod_table.h"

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

// Whether a slot holds nothing at all: every text empty, every number 0, every inner slot too.
// Inline, through the record's field list: the fuzz target walks the thousands of slots a
// read leaves empty on every input.
template <DescribedRecord Record>
bool IsEmpty(const Record& record) {
    bool empty = true;
    ForEachField(record, [&](std::string_view, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (TextField<Field>) {
            empty &= field.empty();
        } else if constexpr (TableField<Field>) {
            for (const auto& slot : field) empty &= IsEmpty(slot);
        } else {
            empty &= field == 0;
        }
    });
    return empty;
}

}  // namespace skald::test
