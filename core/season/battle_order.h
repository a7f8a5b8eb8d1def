// The order a season's battles are rated in: by the log's date ("dd/mm/yy", a two-digit year
// of 70 or more being 19yy), then its time ("hh:mm:ss", as the game writes it with leading
// zeros), then the log's file name, so that the same logs give the same ratings whichever
// order they were read in.
#pragma once

#include <string>
#include <string_view>

namespace skald {

// The texts are views of those given to OrderOf, which must outlive it: a log's texts may be
// long, and the order of every battle of a season is worked out at once.
struct BattleOrder {
    std::string date;           // ISO 8601, so that it sorts as text; empty when no calendar date
    std::string_view time;      // without surrounding blanks
    std::string_view fileName;  // the last part of the log's path
    std::string_view path;      // as given: two logs of one name in different folders stay apart

    bool Dated() const { return !date.empty(); }
};

BattleOrder OrderOf(std::string_view date, std::string_view time, std::string_view path);

// Dated battles first, by date, time, file name and path; undated ones after them, by the
// same keys less the date.
bool EarlierBattle(const BattleOrder& a, const BattleOrder& b);

}  // namespace skald
