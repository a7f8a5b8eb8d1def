/*
 * Turns a dd/mm/yy text into year-month-day order by checking in stages: blanks, shape, digits,
 * then calendar. The first stage that fails gives an empty text.
 */
#include "read/iso_date.h"

#include <array>
#include <cstdio>

namespace skald {

namespace {

// The number of two ASCII digits at `at`, or -1.
int TwoDigits(std::string_view text, std::size_t at) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (!digit(at) || !digit(at + 1)) return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// `month` must already be 1 to 12, since it indexes the table; IsoDate tests that before calling.
int DaysInMonth(int month, int year) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::string IsoDate(std::string_view ddmmyy) {
    const std::size_t first = ddmmyy.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    ddmmyy = ddmmyy.substr(first, ddmmyy.find_last_not_of(" \t") + 1 - first);
    if (ddmmyy.size() != 8 || ddmmyy[2] != '/' || ddmmyy[5] != '/') return {};
    // The size test above keeps these reads in bounds, as TwoDigits checks no length itself; a
    // non-digit gives -1, which the range tests below refuse.
    const int day = TwoDigits(ddmmyy, 0), month = TwoDigits(ddmmyy, 3), yy = TwoDigits(ddmmyy, 6);
    if (day < 1 || month < 1 || month > 12 || yy < 0) return {};
    const int year = yy >= 70 ? 1900 + yy : 2000 + yy;
    if (day > DaysInMonth(month, year)) return {};
    // Room for any int, so that no build's warnings can see a cut text.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace skald
