// Rows of UTF-8 cells laid out in aligned columns of a fixed-width font, for text that is
// pasted into a code block or read on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skald {

enum class Align { Left, Right };

// Whether `c` continues a UTF-8 character rather than beginning one.
inline bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The columns a UTF-8 text takes in a fixed-width font: its number of characters.
std::size_t TextWidth(std::string_view utf8);

// The text with blanks behind (Left) or in front (Right) up to `width` columns; a wider text
// is returned as it is.
std::string Padded(std::string_view utf8, std::size_t width, Align align);

// The width of each column, that of its widest cell; a row shorter than the others is taken
// as ending in empty cells.
std::vector<std::size_t> ColumnWidths(const std::vector<std::vector<std::string>>& rows);

// Every column as wide as its widest cell, the columns `gap` blanks apart; column c is
// aligned as aligns[c] says (Right beyond the end of `aligns`); a row shorter than the others
// is taken as ending in empty cells. Lines carry no trailing blanks.
std::vector<std::string> FixedWidthLines(const std::vector<std::vector<std::string>>& rows,
                                         const std::vector<Align>& aligns, std::size_t gap = 2);

}  // namespace skald
