#include "battle/army_table.h"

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
    cell(kUnitSizeRow) = NumberText(u.soldierCount);
    cell(kHonourRow) = NumberText(u.honour);
    cell(kArmourRow) = NumberText(u.armour);
    cell(kWeaponRow) = NumberText(u.weapon);
    cell(kKillsRow) = NumberText(u.kills);
    cell(kFriendlyKillsRow) = NumberText(u.friendlyKills);
    cell(kVictoriousRow) = NumberText(u.victoriousCount);
    cell(kRoutedRow) = NumberText(u.routedCount);
    cell(kCapturedRow) = NumberText(u.capturedCount);
    cell(kDeadRow) = NumberText(u.deadCount);
    cell(kCostsRow) = NumberText(u.initialCost);
    cell(kWorthRow) = NumberText(u.worth);
    WriteScores(table, column, u.worth, u.victoriousWorth, u.cost, sep);
}

void WriteTotalsColumn(ArmyTable& table, const Sums& s, std::string_view sep) {
    auto cell = [&](int row) -> std::string& { return table.cells[row][kTotalsColumn]; };
    cell(kUnitSizeRow) = NumberText(s.soldierCount);
    cell(kKillsRow) = NumberText(s.kills);
    cell(kFriendlyKillsRow) = NumberText(s.friendlyKills);
    cell(kVictoriousRow) = NumberText(s.victorious);
    cell(kRoutedRow) = NumberText(s.routed);
    cell(kCapturedRow) = NumberText(s.captured);
    cell(kDeadRow) = NumberText(s.dead);
    cell(kCostsRow) = NumberText(s.cost);
    cell(kWorthRow) = NumberText(s.worth);
    WriteScores(table, kTotalsColumn, s.worth, s.victoriousWorth, s.cost, sep);
}

}  // namespace

ArmyTable BuildArmyTable(const Players& players, int selectedSlot,
                         std::string_view decimalSeparator) {
    ArmyTable table;
    for (int row = 0; row < kArmyRows; ++row) table.cells[row][0] = kArmyRowCaptions[row];
    Sums sums;
    const bool shownSlot = selectedSlot >= 0 && selectedSlot < kShownPlayers;
    if (shownSlot && players[selectedSlot].InUse()) {
        table.playerDrawn = true;
        const PlayerRecord& player = players[selectedSlot];
        for (int u = 0; u < kShownUnits; ++u) {
            const UnitRecord& unit = player.units[u];
            if (!unit.InUse()) continue;
            table.pictures[u] = {
                true,
                DecodeWindows1252(std::string_view(unit.unitType).substr(0, kPictureNameLimit))};
            WriteUnitColumn(table, u + 1, unit, decimalSeparator);
            sums.Add(unit);
        }
    }
    WriteTotalsColumn(table, sums, decimalSeparator);
    return table;
}

std::vector<int> ShownArmyColumns(const ArmyTable& table) {
    std::vector<int> columns{0};
    for (int u = 0; u < kShownUnits; ++u)
        if (table.pictures[u].shown) columns.push_back(u + 1);
    columns.push_back(kTotalsColumn);
    return columns;
}

std::string_view ShownArmyCell(const ArmyTable& table, int row, int column) {
    if (row == kUnitNameRow && column == kTotalsColumn) return kTotalCaption;
    return table.cells[row][column];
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
