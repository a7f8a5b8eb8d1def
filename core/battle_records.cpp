/*
 * Resets the player records so that a new log can be read into them. ClearPlayers works down from
 * each player to its units and their soldiers, setting numbers to 0 and texts to empty in place. A
 * field added to a record must be reset here too, or its value from the last log stays.
 */
#include "battle_records.h"

namespace skald {

namespace {

void Clear(SoldierRecord& s) {
    s.honour = s.column5 = s.column11 = s.column13 = s.armour = s.weapon = 0;
    s.status.clear();
}

void Clear(UnitRecord& u) {
    u.isGeneral.clear();
    u.unitType.clear();
    u.honour = u.kills = u.losses = 0;
    for (SoldierRecord& s : u.soldiers) Clear(s);
    u.deadCount = u.capturedCount = u.victoriousCount = u.withdrewCount = u.routedCount = 0;
    u.friendlyKills = u.cost = u.worth = u.victoriousWorth = u.soldierCount = 0;
    u.armour = u.weapon = u.initialCost = 0;
}

void Clear(PlayerRecord& p) {
    p.name.clear();
    p.playerType.clear();
    p.stance.clear();
    p.florinsAllocated = p.florinsSpent = p.worthTotal = p.victoriousWorthTotal = p.costTotal = 0;
    p.numberOfUnits = p.unitsRead = 0;
    for (UnitRecord& u : p.units) Clear(u);
    p.totalTroopCount = p.totalMenKilled = p.totalMenCaptured = p.totalMenRouted = 0;
    p.totalEnemyKilled = p.totalEnemyCaptured = 0;
}

}  // namespace

void ClearPlayers(Players& players) {
    for (PlayerRecord& p : players) Clear(p);
}

}  // namespace skald
