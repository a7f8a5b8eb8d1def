// Players built inside the tests: from the fates of their soldiers, then tallied by the core,
// so that every figure is the tally's own; or, where a test needs figures no fates give, with
// the tallied figures set as the tally leaves them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/fate_tally.h"
#include "read/battle_records.h"

namespace skald::test {

struct UnitSpec {
    std::string unitType;
    int16_t initialCost = 0;
    // The fates of the soldier rows, in order: how many of each.
    std::vector<std::pair<int, std::string>> fates;
};

inline void FillUnit(UnitRecord& unit, const UnitSpec& spec) {
    unit.unitType = spec.unitType;
    unit.initialCost = spec.initialCost;
    int row = 0;
    for (const auto& [count, status] : spec.fates)
        for (int i = 0; i < count; ++i) unit.soldiers[++row].status = status;
    unit.soldierCount = static_cast<int16_t>(row);
}

struct PlayerSpec {
    std::string name;
    std::string stance;
    std::vector<UnitSpec> units;
};

// Slots 0, 1, ... in the order given, tallied.
inline std::unique_ptr<Players> TalliedPlayers(std::initializer_list<PlayerSpec> specs) {
    auto players = std::make_unique<Players>();
    int slot = 0;
    for (const PlayerSpec& spec : specs) {
        PlayerRecord& player = (*players)[slot++];
        player.name = spec.name;
        player.stance = spec.stance;
        for (std::size_t u = 0; u < spec.units.size(); ++u)
            FillUnit(player.units[u], spec.units[u]);
    }
    ProcessData(*players);
    return players;
}

// A unit as the reader and the tally leave it, with its figures given; its fates stay 0.
inline UnitRecord& SetTalliedUnit(PlayerRecord& player, int slot, std::string unitType,
                                  int16_t soldierCount, int16_t cost, int16_t worth,
                                  int16_t victoriousWorth) {
    UnitRecord& u = player.units[slot];
    u.unitType = std::move(unitType);
    u.soldierCount = soldierCount;
    u.initialCost = u.cost = cost;
    u.worth = worth;
    u.victoriousWorth = victoriousWorth;
    return u;
}

// A player as the tally leaves it, with only the totals the War Belt report reads.
inline PlayerRecord& SetPlayerTotals(Players& players, int slot, std::string name,
                                     std::string stance, int32_t costTotal,
                                     int32_t victoriousWorthTotal) {
    PlayerRecord& p = players[slot];
    p.name = std::move(name);
    p.stance = std::move(stance);
    p.costTotal = costTotal;
    p.victoriousWorthTotal = victoriousWorthTotal;
    return p;
}

inline constexpr const char* kVictorious = "VICTORIOUS";
inline constexpr const char* kWithdrew = "WITHDREW";
inline constexpr const char* kRouted = "ROUTED";
inline constexpr const char* kDead = "DEAD";
inline constexpr const char* kCaptured = "CAPTURED";

}  // namespace skald::test
