// The date of a battle log ("dd/mm/yy", as the game writes it) as an ISO 8601 calendar date,
// which spreadsheets and data tools read without guessing the order of day and month.
#pragma once

#include <string>
#include <string_view>

namespace skald {

// "14/01/04" gives "2004-01-14". Two-digit years from 70 to 99 are 1970 to 1999, those below
// 70 are 2000 to 2069. Blanks around the date are allowed; anything that is not two digits,
// "/", two digits, "/", two digits, or that names no day of the calendar ("31/02/04"), gives
// an empty text.
std::string IsoDate(std::string_view ddmmyy);

}  // namespace skald
