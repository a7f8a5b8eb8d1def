/*
 * Matches a line against a table of header keys and stores its value in the summary field the
 * matching row points to. Each row counts the value's start from 1: "Date::" has 6 characters and
 * its value starts at 8, so the character between is skipped. The first-byte index and the
 * first-byte set are both derived from that table, so they follow it when a key changes.
 */
#include "read/log_header.h"

#include <array>

#include "read/key_table.h"

namespace skald {

namespace {

using S = BattleSummary;
using C = Conversion;

// In the order the keys are tested.
constexpr std::array<KeyField<S>, 22> kHeaderKeys = {{
    {"Battle Type::", 14, kToEnd, C::Text, &S::battleType},
    {"Date::", 8, 8, C::Text, &S::date},
    {"Time::", 8, 8, C::Text, &S::time},
    {"Host::", 8, kToEnd, C::Text, &S::host},
    {"Attackers::", 12, kToEnd, C::TrimmedText, &S::attackers},
    {"Defenders::", 12, kToEnd, C::TrimmedText, &S::defenders},
    {"Victory for::", 14, kToEnd, C::TrimmedText, &S::victoryFor},
    {"Game Time::", 12, kToEnd, C::TrimmedText, &S::gameTime},
    {"Map Name::", 12, kToEnd, C::TrimmedText, &S::mapName},
    {"Battle Name::", 14, kToEnd, C::TrimmedText, &S::battleName},
    {"Attackers' Florins::", 21, kToEnd, C::Leading32, nullptr, &S::attackersFlorins},
    {"Defenders' Florins::", 21, kToEnd, C::Leading32, nullptr, &S::defendersFlorins},
    {"Season::", 9, kToEnd, C::Text, &S::season},
    {"Difficulty::", 13, kToEnd, C::Text, &S::difficulty},
    {"Time Limit::", 13, kToEnd, C::TrimmedText, &S::timeLimit},
    {"Game Style::", 13, kToEnd, C::TrimmedText, &S::gameStyle},
    {"Unit Size::", 12, kToEnd, C::Leading16, nullptr, nullptr, &S::unitSize},
    {"Limited Ammo::", 15, kToEnd, C::TrimmedText, &S::limitedAmmo},
    {"Fatigue::", 10, kToEnd, C::TrimmedText, &S::fatigue},
    {"Morale::", 9, kToEnd, C::TrimmedText, &S::morale},
    {"Restricted Camera::", 20, kToEnd, C::TrimmedText, &S::restrictedCamera},
    {kHeaderEndKey, 25, kToEnd, C::TrimmedText, &S::terminatedHow},
}};

constexpr KeyIndex kHeaderIndex(kHeaderKeys);

}  // namespace

const std::array<bool, 256>& HeaderKeyFirstBytes() {
    // Filled on the first call and kept, so the returned reference stays valid for later callers.
    static const std::array<bool, 256> firstBytes = [] {
        std::array<bool, 256> t{};
        for (const KeyField<S>& k : kHeaderKeys) t[static_cast<unsigned char>(k.key[0])] = true;
        return t;
    }();
    return firstBytes;
}

bool StartsWithHeaderKey(std::string_view regel) {
    // The empty test comes first because regel[0] needs a byte; the set then spares a line with
    // any other first byte the loop over the keys.
    if (regel.empty() || !HeaderKeyFirstBytes()[static_cast<unsigned char>(regel[0])]) return false;
    for (const KeyField<S>& k : kHeaderKeys)
        if (StartsWithKey(regel, k.key)) return true;
    return false;
}

// A line "Defenders' Florins::500" follows the D chain: "Date::" and "Defenders::" fail, the
// latter at the apostrophe, then the florins row matches and the search stops.
void ReadDataOverall(std::string_view regel, BattleSummary& summary, ReadWarnings* warnings,
                     int lineNumber) {
    // Most lines of a log (soldier rows) begin with a digit and are passed over at once.
    ApplyKeys(kHeaderKeys, kHeaderIndex, regel, summary, warnings, lineNumber);
}

}  // namespace skald
