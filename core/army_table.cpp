/*
 * Builds the text cells of one player's army table: captions in column 0, a column for each unit
 * after it, and a totals column. BuildArmyTable makes one pass over the units, writing each used
 * one into its column and adding the same record to a Sums, from which the totals are written at
 * the end. Both kinds of column get their scores from the same ScoreText, so a total score is
 * worked out from summed figures and is not an average of the units' scores. UnitPicturePath
 * stands apart and only forms a path, without looking for the file.
 */
#include "army_table.h"

#include "text_rules.h"
#include "windows_1252.h"

namespace skald {

// The index of a caption is its row number, so the order must stay in step with the Row enum,
// which starts at 1 because "Unit Name" has index 0.
const std::array<std::string_view, kArmyRows> kArmyRowCaptions = {
    "Unit Name", "Unit size",      "Honour",     "Armour",       "Weapon",
    "Kills",     "Friendly kills", "Victorious", "Routed",       "Captured",
    "Dead",      "Costs",          "Worth",      "Battle-score", "WarBelt-score",
};

namespace {

enum Row {
    kUnitSize = 1,
    kHonour,
    kArmour,
    kWeapon,
    kKills,
    kFriendlyKills,
    kVictorious,
    kRouted,
    kCaptured,
    kDead,
    kCosts,
    kWorth,
    kBattleScore,
    kWarBeltScore
};

// Rows whose figures add up into the totals column, with what each adds.
struct Sums {
    long long soldierCount = 0, kills = 0, friendlyKills = 0, victorious = 0, routed = 0;
    long long captured = 0, dead = 0, cost = 0, worth = 0, victoriousWorth = 0;

    void Add(const UnitRecord& u) {
        soldierCount += u.soldierCount;
        kills += u.kills;
        friendlyKills += u.friendlyKills;
        victorious += u.victoriousCount;
        routed += u.routedCount;
        captured += u.capturedCount;
        dead += u.deadCount;
        cost += u.cost;
        worth += u.worth;
        victoriousWorth += u.victoriousWorth;
    }
};

// A score cell; empty where there is no cost to measure against.
std::string ScoreText(long long part, long long cost, std::string_view separator) {
    if (cost == 0) return {};
    // The cast comes before the division, which would otherwise drop the fraction: 150 of 200
    // gives 75, where whole numbers would give 0.
    return PercentText(static_cast<double>(part) / cost * 100, separator);
}

void WriteUnitColumn(ArmyTable& table, int column, const UnitRecord& u, std::string_view sep) {
    // The return type is spelled out because a lambda would otherwise return a copy of the string,
    // and the assignments below would not reach the table.
    auto cell = [&](int row) -> std::string& { return table.cells[row][column]; };
    cell(kUnitNameRow) = DecodeWindows1252(u.unitType);
    cell(kUnitSize) = NumberText(u.soldierCount);
    cell(kHonour) = NumberText(u.honour);
    cell(kArmour) = NumberText(u.armour);
    cell(kWeapon) = NumberText(u.weapon);
    cell(kKills) = NumberText(u.kills);
    cell(kFriendlyKills) = NumberText(u.friendlyKills);
    cell(kVictorious) = NumberText(u.victoriousCount);
    cell(kRouted) = NumberText(u.routedCount);
    cell(kCaptured) = NumberText(u.capturedCount);
    cell(kDead) = NumberText(u.deadCount);
    cell(kCosts) = NumberText(u.initialCost);
    cell(kWorth) = NumberText(u.worth);
    cell(kBattleScore) = ScoreText(u.worth, u.cost, sep);
    cell(kWarBeltScore) = ScoreText(u.victoriousWorth, u.cost, sep);
}

void WriteTotalsColumn(ArmyTable& table, const Sums& s, std::string_view sep) {
    auto cell = [&](int row) -> std::string& { return table.cells[row][kTotalsColumn]; };
    // Honour, armour and weapon are not summed, so their cells are not written here.
    cell(kUnitSize) = NumberText(s.soldierCount);
    cell(kKills) = NumberText(s.kills);
    cell(kFriendlyKills) = NumberText(s.friendlyKills);
    cell(kVictorious) = NumberText(s.victorious);
    cell(kRouted) = NumberText(s.routed);
    cell(kCaptured) = NumberText(s.captured);
    cell(kDead) = NumberText(s.dead);
    cell(kCosts) = NumberText(s.cost);
    cell(kWorth) = NumberText(s.worth);
    cell(kBattleScore) = ScoreText(s.worth, s.cost, sep);
    cell(kWarBeltScore) = ScoreText(s.victoriousWorth, s.cost, sep);
}

}  // namespace

ArmyTable BuildArmyTable(const Players& players, int selectedSlot,
                         std::string_view decimalSeparator) {
    ArmyTable table;
    for (int row = 0; row < kArmyRows; ++row) table.cells[row][0] = kArmyRowCaptions[row];
    Sums sums;
    // Tested before players is indexed, so a slot such as -1 is allowed and leaves the table
    // without a player.
    const bool shownSlot = selectedSlot >= 0 && selectedSlot < kShownPlayers;
    if (shownSlot && players[selectedSlot].InUse()) {
        table.playerDrawn = true;
        const PlayerRecord& player = players[selectedSlot];
        for (int u = 0; u < kShownUnits; ++u) {
            const UnitRecord& unit = player.units[u];
            // An unused unit leaves a gap and does not shift the later ones: the unit at index 2
            // stands in column 3 whether or not those before it are in use.
            if (!unit.InUse()) continue;
            table.pictures[u] = {true, DecodeWindows1252(unit.unitType)};
            WriteUnitColumn(table, u + 1, unit, decimalSeparator);
            sums.Add(unit);
        }
    }
    // Runs without a player too; the sums are then 0 and both score cells empty.
    WriteTotalsColumn(table, sums, decimalSeparator);
    return table;
}

std::optional<std::string> UnitPicturePath(std::string_view unitType) {
    // The length 4 is given because the set ends in a NUL, at which a string_view made from the
    // bare literal would stop. "Spearmen" becomes "unitbmp/Spearmen.bmp", while "a/b" gives no
    // path.
    if (unitType.empty() ||
        unitType.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos ||
        unitType.find("..") != std::string_view::npos)
        return std::nullopt;
    return "unitbmp/" + std::string(unitType) + ".bmp";
}

}  // namespace skald
