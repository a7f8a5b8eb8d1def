// The battle summary as the summary panel shows it: each caption with its value, UTF-8, in
// the panel's reading order, for the views that write it as text or as a web page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"

namespace skald {

struct SummaryField {
    std::string_view caption;  // empty for the line that tells how the battle ended
    std::string value;
};

// Game Name, Map, Season, Winners, how the battle ended, Host, Date (the date, then the
// time), Game Time, Time Limit, Att. Florins, Def. Florins, Unit Size, Fatique, Morale,
// Limit Ammo, Cam. Restric.; the sides are the panel's labels of their own.
std::vector<SummaryField> SummaryFields(const BattleSummary& summary);

}  // namespace skald
