#include "army_table_text.h"

#include "battle/fixed_width_table.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

using Grid = std::vector<std::vector<std::string>>;

constexpr std::size_t kGap = 2;

// The shown rows as a terminal prints them: control characters replaced, unit names
// shortened. A unit name is shortened before anything else is done to it, so that a long
// one is not copied whole (a control character and its '?' take one column alike).
Grid PrintedRows(const ArmyTable& table) {
    const std::vector<int> columns = ShownArmyColumns(table);
    Grid rows(kArmyRows);
    for (int row = 0; row < kArmyRows; ++row)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string_view cell = ShownArmyCell(table, row, columns[c]);
            rows[row].push_back(row == kUnitNameRow && c > 0
                                    ? Printable(Shortened(cell, kUnitNameWidth))
                                    : Printable(cell));
        }
    return rows;
}

// The captions and the columns from `first` up to `end`.
Grid Block(const Grid& rows, std::size_t first, std::size_t end) {
    Grid block;
    for (const auto& row : rows) {
        block.emplace_back(1, row.front());
        block.back().insert(block.back().end(), row.begin() + first, row.begin() + end);
    }
    return block;
}

}  // namespace

std::vector<std::string> ArmyTableLines(const ArmyTable& table, std::size_t width) {
    const Grid rows = PrintedRows(table);
    const std::vector<std::size_t> widths = ColumnWidths(rows);
    std::vector<std::string> lines;
    std::size_t first = 1;
    while (first < widths.size()) {
        // As many columns as fit beside the captions, and at least one.
        std::size_t end = first, used = widths[0];
        do {
            used += kGap + widths[end];
            ++end;
        } while (end < widths.size() && used + kGap + widths[end] <= width);

        if (!lines.empty()) lines.emplace_back();
        for (std::string& line : FixedWidthLines(Block(rows, first, end), {Align::Left}, kGap))
            lines.push_back(std::move(line));
        first = end;
    }
    return lines;
}

}  // namespace skald::cli
