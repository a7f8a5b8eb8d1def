/*
 * Empties a table of players in place, either slot by slot throughout or only as far as its
 * written marks reach. Both ways end by zeroing the marks, which the partial clear needs until its
 * loops are done.
 */
#include "read/battle_records.h"

#include "read/record_fields.h"

namespace skald {

namespace {

// The texts and numbers of a record, its inner tables left as they are.
template <DescribedRecord Record>
void ClearOwnFields(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>) {
            if (!field.empty()) field.clear();
        } else if constexpr (NumberField<decltype(field)>) {
            field = 0;
        }
    });
}

}  // namespace

void ClearPlayers(Players& players) {
    for (PlayerRecord& p : players) ClearFields(p);
    players.written = {};
}

void ClearWrittenPlayers(Players& players) {
    WrittenSlots& written = players.written;
    for (int p = 0; p < kPlayerSlots; ++p) {
        PlayerRecord& player = players[p];
        if (p < written.players) ClearOwnFields(player);
        for (int u = 0; u < written.units[p]; ++u) {
            UnitRecord& unit = player.units[u];
            ClearOwnFields(unit);
            // The bound is inclusive because rows are stored from slot 1: a mark of 3 clears slots
            // 0 to 3.
            for (int s = 0; s <= written.rows[p][u]; ++s) ClearFields(unit.soldiers[s]);
        }
    }
    written = {};
}

}  // namespace skald
