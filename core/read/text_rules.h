// The text and number rules every reader and view of a battle log shares.
//
// A log is 8-bit text; these functions never look at a locale except where a caller passes
// the decimal separator in, so the same bytes give the same records on every system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skald {

// True when `regel` begins with `key`, compared byte for byte (a shorter line never matches).
// Inline: a line is tested against the keys of a table in turn, and most differ from a key in
// their first byte, which is looked at before the rest is compared.
inline bool StartsWithKey(std::string_view regel, std::string_view key) {
    if (key.empty()) return true;
    return regel.size() >= key.size() && regel[0] == key[0] &&
           regel.compare(0, key.size(), key) == 0;
}

// The text less leading and trailing space characters; tabs stay.
std::string_view Trimmed(std::string_view text);

// The characters from 1-based position `from` to the end, at most `count` of them; empty when
// `from` lies beyond the end.
std::string_view ValueFrom(std::string_view regel, std::size_t from,
                           std::size_t count = std::string_view::npos);

// The number at the start of `text`. Spaces, tabs and line feeds are skipped wherever they
// stand, then an optional sign, digits, an optional point with digits and an optional
// exponent are read; reading stops at the first other character. No number gives 0.
double LeadingNumber(std::string_view text);

// The whole text, less spaces and tabs around it, read as one number (sign, digits, optional
// fraction, optional exponent, no inner blanks); nullopt for anything else, "" included.
std::optional<double> StrictNumber(std::string_view text);

// A rounded value and whether it had to be held at the field's nearest limit.
template <typename Int>
struct Rounded {
    Int value = 0;
    bool held = false;
};

// Nearest whole number, ties to even; held at the field's limits when beyond its range.
Rounded<int16_t> RoundHalfEven16(double x);
Rounded<int32_t> RoundHalfEven32(double x);

// A whole number in decimal digits, minus sign when negative, no blank, no grouping.
std::string NumberText(long long n);

// `x` rounded to one decimal (ties to even on the double's exact value), shortest form,
// never "-0", with `decimalSeparator` in place of the point, then " %".
std::string PercentText(double x, std::string_view decimalSeparator = ".");

}  // namespace skald
