#include "battle/army_table.h"

#include <charconv>

#include "battle/score_ratio.h"
#include "read/text_rules.h"
#include "read/windows_1252.h"

namespace skald {

const std::array<std::string_view, kArmyRows> kArmyRowCaptions = {
    "Unit Name", "Unit size",      "Honour",     "Armour",       "Weapon",
    "Kills",     "Friendly kills", "Victorious", "Routed",       "Captured",
    "Dead",      "Costs",          "Worth",      "Battle-score", "WarBelt-score",
};

namespace {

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

// A figure written into its cell in place, as NumberText writes it: most cells hold a short
// figure, which takes no memory of its own.
void SetNumber(std::string& cell, long long n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    cell.assign(digits, end);
}

// The two score cells of a column, and the exact percentages they show.
void WriteScores(ArmyTable& table, int column, long long worth, long long victoriousWorth,
                 long long cost, std::string_view sep) {
    table.battleScores[column] = ScorePercent(worth, cost);
    table.warBeltScores[column] = ScorePercent(victoriousWorth, cost);
    table.cells[kBattleScoreRow][column] = ScoreText(table.battleScores[column], sep);
    table.cells[kWarBeltScoreRow][column] = ScoreText(table.warBeltScores[column], sep);
}

void WriteUnitColumn(ArmyTable& table, int column, const UnitRecord& u, std::string_view sep) {
    auto cell = [&](int row) -> std::string& { return table.cells[row][column]; };
    cell(kUnitNameRow) = DecodeWindows1252(u.unitType);
    SetNumber(cell(kUnitSizeRow), u.soldierCount);
    SetNumber(cell(kHonourRow), u.honour);
    SetNumber(cell(kArmourRow), u.armour);
    SetNumber(cell(kWeaponRow), u.weapon);
    SetNumber(cell(kKillsRow), u.kills);
    SetNumber(cell(kFriendlyKillsRow), u.friendlyKills);
    SetNumber(cell(kVictoriousRow), u.victoriousCount);
    SetNumber(cell(kRoutedRow), u.routedCount);
    SetNumber(cell(kCapturedRow), u.capturedCount);
    SetNumber(cell(kDeadRow), u.deadCount);
    SetNumber(cell(kCostsRow), u.initialCost);
    SetNumber(cell(kWorthRow), u.worth);
    WriteScores(table, column, u.worth, u.victoriousWorth, u.cost, sep);
}

// A unit column as a fresh table holds it: every cell empty, no scores, no picture.
void ClearUnitColumn(ArmyTable& table, int u) {
    for (auto& row : table.cells) row[u + 1].clear();
    table.battleScores[u + 1].reset();
    table.warBeltScores[u + 1].reset();
    table.pictures[u].shown = false;
    table.pictures[u].unitType.clear();
}

// The picture of unit `u`, drawn: its name as its cell shows it, unless the name is longer
// than a picture keeps.
void SetPicture(ArmyTable& table, int u, const UnitRecord& unit) {
    UnitPicture& picture = table.pictures[u];
    if (unit.unitType.size() <= kPictureNameLimit)
        picture.unitType = table.cells[kUnitNameRow][u + 1];
    else
        picture.unitType =
            DecodeWindows1252(std::string_view(unit.unitType).substr(0, kPictureNameLimit));
}

void WriteTotalsColumn(ArmyTable& table, const Sums& s, std::string_view sep) {
    auto cell = [&](int row) -> std::string& { return table.cells[row][kTotalsColumn]; };
    SetNumber(cell(kUnitSizeRow), s.soldierCount);
    SetNumber(cell(kKillsRow), s.kills);
    SetNumber(cell(kFriendlyKillsRow), s.friendlyKills);
    SetNumber(cell(kVictoriousRow), s.victorious);
    SetNumber(cell(kRoutedRow), s.routed);
    SetNumber(cell(kCapturedRow), s.captured);
    SetNumber(cell(kDeadRow), s.dead);
    SetNumber(cell(kCostsRow), s.cost);
    SetNumber(cell(kWorthRow), s.worth);
    WriteScores(table, kTotalsColumn, s.worth, s.victoriousWorth, s.cost, sep);
}

}  // namespace

ArmyTable BuildArmyTable(const Players& players, int selectedSlot,
                         std::string_view decimalSeparator) {
    ArmyTable table;
    BuildArmyTableInto(table, players, selectedSlot, decimalSeparator);
    return table;
}

void BuildArmyTableInto(ArmyTable& table, const Players& players, int selectedSlot,
                        std::string_view decimalSeparator) {
    const bool shownSlot = selectedSlot >= 0 && selectedSlot < kShownPlayers;
    const bool drawn = shownSlot && players[selectedSlot].InUse();
    // A slot without a player draws the same table every time: one made so is kept as it is.
    if (!drawn && !table.playerDrawn && table.cells[kUnitSizeRow][kTotalsColumn] == "0") return;
    for (int row = 0; row < kArmyRows; ++row)
        if (table.cells[row][0] != kArmyRowCaptions[row])
            table.cells[row][0] = kArmyRowCaptions[row];
    table.playerDrawn = drawn;
    Sums sums;
    for (int u = 0; u < kShownUnits; ++u) {
        const UnitRecord* unit = table.playerDrawn ? &players[selectedSlot].units[u] : nullptr;
        if (!unit || !unit->InUse()) {
            if (table.pictures[u].shown) ClearUnitColumn(table, u);
            continue;
        }
        // Marked first: a column left half written (memory ran out) is cleared next time.
        table.pictures[u].shown = true;
        WriteUnitColumn(table, u + 1, *unit, decimalSeparator);
        SetPicture(table, u, *unit);
        sums.Add(*unit);
    }
    WriteTotalsColumn(table, sums, decimalSeparator);
}

std::vector<int> ShownArmyColumns(const ArmyTable& table) {
    std::vector<int> columns;
    ForEachShownArmyColumn(table, [&](int column) { columns.push_back(column); });
    return columns;
}

std::vector<std::vector<std::string>> ShownArmyRows(const ArmyTable& table) {
    const std::vector<int> columns = ShownArmyColumns(table);
    std::vector<std::vector<std::string>> rows(kArmyRows);
    for (int row = 0; row < kArmyRows; ++row)
        for (const int column : columns) rows[row].emplace_back(ShownArmyCell(table, row, column));
    return rows;
}

std::optional<std::string> UnitPicturePath(std::string_view unitType) {
    if (unitType.empty() ||
        unitType.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos ||
        unitType.find("..") != std::string_view::npos)
        return std::nullopt;
    return "unitbmp/" + std::string(unitType) + ".bmp";
}

}  // namespace skald
