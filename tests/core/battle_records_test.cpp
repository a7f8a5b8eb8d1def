#include "battle_records.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

void FillEverything(Players& players) {
    for (PlayerRecord& p : players) {
        p.name = p.playerType = p.stance = "x";
        p.florinsAllocated = p.florinsSpent = p.worthTotal = p.victoriousWorthTotal = p.costTotal =
            7;
        p.numberOfUnits = p.unitsRead = p.totalTroopCount = p.totalMenKilled = p.totalMenCaptured =
            p.totalMenRouted = p.totalEnemyKilled = p.totalEnemyCaptured = 7;
        for (UnitRecord& u : p.units) {
            u.isGeneral = u.unitType = "x";
            u.honour = u.kills = u.losses = u.deadCount = u.capturedCount = u.victoriousCount =
                u.withdrewCount = u.routedCount = u.friendlyKills = u.cost = u.worth =
                    u.victoriousWorth = u.soldierCount = u.armour = u.weapon = u.initialCost = 7;
            for (SoldierRecord& s : u.soldiers) {
                s.status = "x";
                s.honour = s.column5 = s.column11 = s.column13 = s.armour = s.weapon = 7;
            }
        }
    }
}

// Counts the fields, over every slot, that are not empty or 0.
int FieldsSet(const Players& players) {
    int set = 0;
    auto count = [&set](bool isSet) { set += isSet ? 1 : 0; };
    for (const PlayerRecord& p : players) {
        for (const auto* text : {&p.name, &p.playerType, &p.stance}) count(!text->empty());
        for (int32_t n : {p.florinsAllocated, p.florinsSpent, p.worthTotal, p.victoriousWorthTotal,
                          p.costTotal})
            count(n != 0);
        for (int16_t n :
             {p.numberOfUnits, p.unitsRead, p.totalTroopCount, p.totalMenKilled, p.totalMenCaptured,
              p.totalMenRouted, p.totalEnemyKilled, p.totalEnemyCaptured})
            count(n != 0);
        for (const UnitRecord& u : p.units) {
            count(!u.isGeneral.empty());
            count(!u.unitType.empty());
            for (int16_t n :
                 {u.honour, u.kills, u.losses, u.deadCount, u.capturedCount, u.victoriousCount,
                  u.withdrewCount, u.routedCount, u.friendlyKills, u.cost, u.worth,
                  u.victoriousWorth, u.soldierCount, u.armour, u.weapon, u.initialCost})
                count(n != 0);
            for (const SoldierRecord& s : u.soldiers) {
                count(!s.status.empty());
                for (int16_t n : {s.honour, s.column5, s.column11, s.column13, s.armour, s.weapon})
                    count(n != 0);
            }
        }
    }
    return set;
}

TEST(ClearPlayers, EmptiesEveryTextAndZeroesEveryNumberOfEverySlot) {
    BattleRecords records;
    records.summary.season = " Winter";
    FillEverything(*records.players);
    ASSERT_GT(FieldsSet(*records.players), 0);

    ClearPlayers(*records.players);

    EXPECT_EQ(FieldsSet(*records.players), 0);
    for (const PlayerRecord& p : *records.players) {
        EXPECT_FALSE(p.InUse());
        for (const UnitRecord& u : p.units) EXPECT_FALSE(u.InUse());
    }
    EXPECT_EQ(records.summary.season, " Winter");  // the summary is not the players'
}

}  // namespace
}  // namespace skald
