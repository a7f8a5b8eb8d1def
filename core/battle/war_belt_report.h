// The War Belt report: per player and per side, the army's cost before the battle, the value
// of its victorious men and the War Belt score, as text lines for the list and the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"

namespace skald {

class CoreHost;

inline constexpr std::string_view kWarBeltHeading =
    "Clan War Belt Scores of all players in the battle: ";

struct WarBeltReport {
    std::vector<std::string> listLines;  // as the War Belt list shows them, heading first
    std::string clipboardText;           // every line but the heading, each ended by CR LF
    // By list line: the exact percentage a score line shows rounded; none for other lines.
    std::vector<std::optional<double>> listScores;
};

// Builds the report from player slots 0 to 7 (UTF-8 texts). Only players whose stance is
// exactly "Attacker" or "Defender" take part; attackers come first, each side in slot order.
WarBeltReport BuildWarBeltReport(const Players& players, std::string_view decimalSeparator = ".");

// Builds the report and hands it to `host`: the report shown before is told outdated (and the
// window repainted) and the new one begun, then the report is told ready. Returns it.
WarBeltReport FillWarBeltList(const Players& players, CoreHost& host,
                              std::string_view decimalSeparator = ".");

}  // namespace skald
