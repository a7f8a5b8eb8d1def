// The soldier table reader cuts a row from the tabs it noted while splitting the line and
// reads plain small numbers directly. Whatever a row holds, the soldier must come out as
// the cutting steps say: NextSoldierField call after call, LeadingNumber, RoundHalfEven.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "read/line_cursor.h"
#include "read/log_reader.h"
#include "reference_read.h"

namespace skald {
namespace {

SoldierRecord ByTheReader(const std::string& row) {
    const std::string table = row + "\r\n\r\n";
    LineCursor log(table);
    std::string_view regel = "Soldier";
    UnitRecord unit;
    ReadDataSoldier(regel, log, &unit);
    return unit.soldiers[1];
}

std::string RandomColumn(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        "",       "0",    "7",    "12",  "345", "6789", "12345", "99999", "-3",   "+4",
        " 5",     "5 ",   "1 2",  "2.5", ".5",  "5.",   "1e3",   "1e",    "x",    "VICTORIOUS",
        "ROUTED", "DEAD", "\xE6", "-",   "\b",  "\v",   "\f",    "\x89",  "\x8D",
    };
    return kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random)];
}

TEST(SoldierRow, EveryRowIsCutAsTheStepsSay) {
    std::mt19937 random(1221);
    for (int n = 0; n < 5000; ++n) {
        const int columns = std::uniform_int_distribution<int>(0, 32)(random);
        std::string row;
        for (int c = 0; c < columns; ++c) {
            if (c > 0) row += '\t';
            row += RandomColumn(random);
        }
        if (row.size() < 2) continue;  // a shorter line ends the table
        const SoldierRecord expected = reference::CutWithNextSoldierField(row);
        EXPECT_TRUE(ByTheReader(row) == expected) << "row: " << row;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace skald
