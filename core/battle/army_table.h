// The cell texts of the army table for one selected player: a column per unit with its
// figures, fates, worth and scores, and a totals column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"

namespace skald {

// The rows of the table, top to bottom, as the window, the explained scores, the texts and the
// tests address them.
enum ArmyRow : int {
    kUnitNameRow,
    kUnitSizeRow,
    kHonourRow,
    kArmourRow,
    kWeaponRow,
    kKillsRow,
    kFriendlyKillsRow,
    kVictoriousRow,
    kRoutedRow,
    kCapturedRow,
    kDeadRow,
    kCostsRow,
    kWorthRow,
    kBattleScoreRow,
    kWarBeltScoreRow,
};
inline constexpr int kArmyRows = kWarBeltScoreRow + 1;  // rows 0 to 14
inline constexpr int kArmyColumns = 18;                 // captions, units 0 to 15, totals
inline constexpr int kTotalsColumn = 17;

// What heads the totals column where a text shows it (the window puts it above the grid).
inline constexpr std::string_view kTotalCaption = "Total";

// The captions of column 0, row by row.
extern const std::array<std::string_view, kArmyRows> kArmyRowCaptions;

// The most characters of a unit type a picture keeps. No file name comes near it (255 bytes
// on every file system the tools run on), and it holds more than a window shows of any
// text; a hostile log's unit type of megabytes is then not held once more for its picture.
inline constexpr std::size_t kPictureNameLimit = 4096;

struct UnitPicture {
    bool shown = false;
    // UTF-8, the first kPictureNameLimit characters; names the picture and is its tooltip.
    std::string unitType;
};

struct ArmyTable {
    // UTF-8 texts, [row][column]; column 0 holds the row captions.
    std::array<std::array<std::string, kArmyColumns>, kArmyRows> cells;
    // The exact percentages the cells of the two score rows show rounded, by column; none
    // where the cell is empty (column 0, a unit not drawn, a cost of 0).
    std::array<std::optional<double>, kArmyColumns> battleScores;
    std::array<std::optional<double>, kArmyColumns> warBeltScores;
    // Whether a player was drawn. When none was (the selected slot is empty), no unit
    // pictures are shown.
    bool playerDrawn = false;
    std::array<UnitPicture, kShownUnits> pictures;
};

// The table as it is drawn when the button of `selectedSlot` (0 to 7) is selected. Sums
// are held in 32 bits; a unit or a total with cost 0 leaves its two score cells empty.
ArmyTable BuildArmyTable(const Players& players, int selectedSlot,
                         std::string_view decimalSeparator = ".");
// The same made in `table`, a table BuildArmyTable or this made before (or an empty one):
// what it holds afterwards is what BuildArmyTable gives, but only the columns of the units
// drawn are written and those the table drew before cleared, so that a batch of logs keeps
// its tables from log to log and a small army costs little.
void BuildArmyTableInto(ArmyTable& table, const Players& players, int selectedSlot,
                        std::string_view decimalSeparator = ".");

// The table as a text shows it (aligned, or in a forum's markup), row by row: the caption,
// the cells of each unit drawn, and the totals, headed kTotalCaption in the unit name row.
std::vector<std::vector<std::string>> ShownArmyRows(const ArmyTable& table);

// The same without copying a cell: the columns shown, left to right (0, each unit drawn,
// kTotalsColumn), and the text of one of their cells.
std::vector<int> ShownArmyColumns(const ArmyTable& table);
inline std::string_view ShownArmyCell(const ArmyTable& table, int row, int column) {
    if (row == kUnitNameRow && column == kTotalsColumn) return kTotalCaption;
    return table.cells[row][column];
}
// The shown columns handed to `visit`, left to right, without a list of them.
template <typename Visit>
void ForEachShownArmyColumn(const ArmyTable& table, Visit visit) {
    visit(0);
    for (int u = 0; u < kShownUnits; ++u)
        if (table.pictures[u].shown) visit(u + 1);
    visit(kTotalsColumn);
}

// The picture file of a unit type (UTF-8), relative to the working folder:
// "unitbmp/<type>.bmp". None for a type that would lead out of the "unitbmp" folder (it
// holds '/', '\', ':', a NUL or "..", or is empty); such a unit is shown as a missing picture.
std::optional<std::string> UnitPicturePath(std::string_view unitType);

}  // namespace skald
