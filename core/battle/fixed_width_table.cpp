#include "battle/fixed_width_table.h"

#include <algorithm>

namespace skald {

namespace {

std::string WithoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::size_t> ColumnWidths(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], TextWidth(row[c]));
    }
    return widths;
}

std::size_t TextWidth(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string Padded(std::string_view utf8, std::size_t width, Align align) {
    const std::size_t w = TextWidth(utf8);
    const std::string blanks(w < width ? width - w : 0, ' ');
    return align == Align::Left ? std::string(utf8) + blanks : blanks + std::string(utf8);
}

std::vector<std::string> FixedWidthLines(const std::vector<std::vector<std::string>>& rows,
                                         const std::vector<Align>& aligns, std::size_t gap) {
    const std::vector<std::size_t> widths = ColumnWidths(rows);
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0) line.append(gap, ' ');
            const Align align = c < aligns.size() ? aligns[c] : Align::Right;
            line += Padded(c < row.size() ? row[c] : std::string(), widths[c], align);
        }
        lines.push_back(WithoutTrailingBlanks(std::move(line)));
    }
    return lines;
}

}  // namespace skald
