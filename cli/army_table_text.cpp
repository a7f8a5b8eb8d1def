#include "army_table_text.h"

#include <algorithm>
#include <array>

#include "terminal_text.h"

namespace skald::cli {

namespace {

constexpr std::string_view kTotalCaption = "Total";
constexpr std::size_t kGap = 2;

// One column of the text: its cells, row by row, as they are printed.
struct TextColumn {
    std::array<std::string, kArmyRows> cells;
    std::size_t width = 0;
};

TextColumn ColumnOf(const ArmyTable& table, int column) {
    TextColumn text;
    for (int row = 0; row < kArmyRows; ++row) {
        std::string cell = Printable(table.cells[row][column]);
        if (row == kUnitNameRow) cell = Shortened(cell, kUnitNameWidth);
        text.width = std::max(text.width, DisplayWidth(cell));
        text.cells[row] = std::move(cell);
    }
    return text;
}

std::vector<TextColumn> Columns(const ArmyTable& table) {
    std::vector<TextColumn> columns;
    for (int u = 0; u < kShownUnits; ++u)
        if (table.pictures[u].shown) columns.push_back(ColumnOf(table, u + 1));
    TextColumn totals = ColumnOf(table, kTotalsColumn);
    totals.cells[kUnitNameRow] = kTotalCaption;
    totals.width = std::max(totals.width, kTotalCaption.size());
    columns.push_back(std::move(totals));
    return columns;
}

std::string WithoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::string> ArmyTableLines(const ArmyTable& table, std::size_t width) {
    std::size_t captionWidth = 0;
    for (int row = 0; row < kArmyRows; ++row)
        captionWidth = std::max(captionWidth, DisplayWidth(table.cells[row][0]));
    const std::vector<TextColumn> columns = Columns(table);

    std::vector<std::string> lines;
    std::size_t first = 0;
    while (first < columns.size()) {
        // As many columns as fit, and at least one.
        std::size_t end = first, used = captionWidth;
        do {
            used += kGap + columns[end].width;
            ++end;
        } while (end < columns.size() && used + kGap + columns[end].width <= width);

        if (!lines.empty()) lines.emplace_back();
        for (int row = 0; row < kArmyRows; ++row) {
            std::string line = AlignedLeft(Printable(table.cells[row][0]), captionWidth);
            for (std::size_t c = first; c < end; ++c)
                line +=
                    std::string(kGap, ' ') + AlignedRight(columns[c].cells[row], columns[c].width);
            lines.push_back(WithoutTrailingBlanks(std::move(line)));
        }
        first = end;
    }
    return lines;
}

}  // namespace skald::cli
