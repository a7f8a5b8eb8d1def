/*
 * Lays out rows of text cells as lines with aligned columns. FixedWidthLines measures the whole
 * grid through ColumnWidths before it pads a cell, then trims each finished line. Measuring and
 * padding both count with TextWidth, so they agree on multi-byte text.
 */
#include "battle/fixed_width_table.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace skald {

namespace {

std::string WithoutTrailingBlanks(std::string line) {
    // In a line of blanks only, the search gives npos, and npos + 1 wraps to 0: the whole line is
    // erased.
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

// Every byte but the continuation bytes (10xxxxxx) begins a character: they are counted eight
// at a time, as a word, and taken from the length.
std::size_t TextWidth(std::string_view utf8) {
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    std::size_t continuations = 0, i = 0;
    for (; i + 8 <= utf8.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, utf8.data() + i, sizeof word);
        // The shift brings each byte's bit 6 to the place of its bit 7, so a high bit stays only
        // where bit 7 is set and bit 6 clear. Of the bytes C3 A9 (one character) just A9 counts,
        // which leaves a width of 1.
        continuations += static_cast<std::size_t>(std::popcount(word & ~(word << 1) & kHigh));
    }
    for (; i < utf8.size(); ++i) continuations += IsContinuationByte(utf8[i]);
    return utf8.size() - continuations;
}

std::string Padded(std::string_view utf8, std::size_t width, Align align) {
    const std::size_t w = TextWidth(utf8);
    // The widths are unsigned: without the test, a text wider than its column would wrap round to
    // a huge count of blanks.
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
