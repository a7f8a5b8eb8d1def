// What became of one unit of an army: its soldiers by fate and its sums, decoded for the
// screen. The standings add these up across battles; the fates chart draws them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"

namespace skald {

inline constexpr int kFates = 5;
// The fates in the order they are listed and stacked, best first.
inline constexpr std::array<std::string_view, kFates> kFateNames = {"Victorious", "Withdrew",
                                                                    "Routed", "Captured", "Dead"};

struct UnitOutcome {
    std::string unitType;                   // UTF-8
    long long soldiers = 0;                 // the soldier rows read
    std::array<long long, kFates> fates{};  // by kFateNames
    long long cost = 0;
    long long worth = 0;
    long long victoriousWorth = 0;

    bool operator==(const UnitOutcome&) const = default;
};

// The shown units in use (slots 0 to 15) of a tallied player, in slot order.
std::vector<UnitOutcome> UnitOutcomes(const PlayerRecord& player);

}  // namespace skald
