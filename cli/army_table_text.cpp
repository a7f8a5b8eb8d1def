#include "army_table_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "battle/fixed_width_table.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

constexpr std::size_t kGap = 2;

// The shown cells as a terminal prints them (control characters replaced, unit names
// shortened) and the columns each takes. A cell is looked at where the table holds it; only
// one that prints otherwise is made anew, so a table of figures is laid out without a copy. A
// unit name is shortened before anything else is done to it, so that a long one is not copied
// whole (a control character and its '?' take one column alike).
class PrintedCells {
public:
    explicit PrintedCells(const ArmyTable& table) {
        ForEachShownArmyColumn(table, [&](int column) { columns_[count_++] = column; });
        for (int row = 0; row < kArmyRows; ++row)
            for (std::size_t c = 0; c < count_; ++c) Print(row, c, table);
    }

    std::size_t Columns() const { return count_; }
    std::string_view Text(int row, std::size_t c) const { return texts_[row][c]; }
    std::size_t Width(int row, std::size_t c) const { return widths_[row][c]; }
    // The widest cell of shown column `c`.
    std::size_t ColumnWidth(std::size_t c) const {
        std::size_t widest = 0;
        for (int row = 0; row < kArmyRows; ++row) widest = std::max(widest, widths_[row][c]);
        return widest;
    }

private:
    void Print(int row, std::size_t c, const ArmyTable& table) {
        std::string_view text = ShownArmyCell(table, row, columns_[c]);
        const TextLook look = LookAt(text);
        std::size_t width = look.width;
        const bool name = row == kUnitNameRow && c > 0;
        if ((name && width > kUnitNameWidth) || look.control) {
            text = Made(Printable(name ? Shortened(text, kUnitNameWidth) : std::string(text)));
            width = TextWidth(text);
        }
        texts_[row][c] = text;
        widths_[row][c] = width;
    }

    // A text made for a cell, held for as long as the cells are: room for every cell is kept
    // from the first, so that no text moves once a cell looks at it.
    std::string_view Made(std::string text) {
        if (made_.empty()) made_.reserve(kArmyRows * kArmyColumns);
        made_.push_back(std::move(text));
        return made_.back();
    }

    std::array<int, kArmyColumns> columns_{};
    std::size_t count_ = 0;
    std::array<std::array<std::string_view, kArmyColumns>, kArmyRows> texts_;
    std::array<std::array<std::size_t, kArmyColumns>, kArmyRows> widths_;
    std::vector<std::string> made_;
};

// The lines of the captions and the shown columns from `first` up to `end`, as
// FixedWidthLines lays them out: captions left-aligned, figures right-aligned, no trailing
// blanks. Each line is written at its full width into the text at once.
void AppendBlock(const PrintedCells& cells, const std::vector<std::size_t>& widths,
                 std::size_t first, std::size_t end, std::string& out) {
    std::size_t lineWidth = widths[0];
    for (std::size_t c = first; c < end; ++c) lineWidth += kGap + widths[c];
    for (int row = 0; row < kArmyRows; ++row) {
        std::size_t bytes = lineWidth;  // the blanks, and each text's bytes beyond its columns
        for (std::size_t c = 0; c < end; c = c == 0 ? first : c + 1)
            bytes += cells.Text(row, c).size() - cells.Width(row, c);
        const std::size_t lineStart = out.size();
        out.resize(lineStart + bytes, ' ');
        char* at = out.data() + lineStart;
        const std::string_view caption = cells.Text(row, 0);
        std::memcpy(at, caption.data(), caption.size());
        at += caption.size() + widths[0] - cells.Width(row, 0);
        for (std::size_t c = first; c < end; ++c) {
            const std::string_view text = cells.Text(row, c);
            at += kGap + widths[c] - cells.Width(row, c);
            std::memcpy(at, text.data(), text.size());
            at += text.size();
        }
        std::size_t kept = out.size();
        while (kept > lineStart && out[kept - 1] == ' ') --kept;
        out.resize(kept);
        out += '\n';
    }
}

}  // namespace

void AppendArmyTableText(const ArmyTable& table, std::size_t width, std::string& out) {
    const PrintedCells cells(table);
    std::vector<std::size_t> widths(cells.Columns());
    for (std::size_t c = 0; c < widths.size(); ++c) widths[c] = cells.ColumnWidth(c);
    std::size_t first = 1;
    while (first < widths.size()) {
        // As many columns as fit beside the captions, and at least one.
        std::size_t end = first, used = widths[0];
        do {
            used += kGap + widths[end];
            ++end;
        } while (end < widths.size() && used + kGap + widths[end] <= width);

        if (first > 1) out += '\n';
        AppendBlock(cells, widths, first, end, out);
        first = end;
    }
}

std::vector<std::string> ArmyTableLines(const ArmyTable& table, std::size_t width) {
    std::string text;
    AppendArmyTableText(table, width, text);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace skald::cli
