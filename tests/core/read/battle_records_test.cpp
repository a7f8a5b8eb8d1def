#include "read/battle_records.h"

#include <gtest/gtest.h>

#include "read/record_fields.h"

namespace skald {
namespace {

// Sets every field of the record, and of every slot of its tables, to something not empty.
template <typename Record>
void FillEverything(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>)
            field = "x";
        else if constexpr (NumberField<decltype(field)>)
            field = 7;
        else
            for (auto& slot : field) FillEverything(slot);
    });
}

TEST(ClearPlayers, EmptiesEveryTextAndZeroesEveryNumberOfEverySlot) {
    BattleRecords records;
    records.summary.season = " Winter";
    for (PlayerRecord& p : *records.players) FillEverything(p);
    static const PlayerRecord empty;
    ASSERT_NE((*records.players)[8], empty);
    ASSERT_NE((*records.players)[0].units[16].soldiers[120], SoldierRecord{});

    ClearPlayers(*records.players);

    for (const PlayerRecord& p : *records.players) {
        EXPECT_EQ(p, empty);  // every field, every unit and soldier slot
        EXPECT_FALSE(p.InUse());
    }
    EXPECT_EQ(records.summary.season, " Winter");  // the summary is not the players'
}

}  // namespace
}  // namespace skald
