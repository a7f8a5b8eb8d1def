// The soldier table reader cuts a row from the tabs it noted while splitting the line and
// reads plain small numbers directly. Whatever a row holds, the soldier must come out as
// the cutting steps say: NextSoldierField call after call, LeadingNumber, RoundHalfEven.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/line_cursor.h"
#include "core/log_reader.h"
#include "core/text_rules.h"

namespace skald {
namespace {

SoldierRecord ByTheSteps(std::string_view regel) {
    std::size_t previous = 1, position = 1;
    auto number = [&](int calls) {
        std::string_view field;
        for (int i = 0; i < calls; ++i) field = NextSoldierField(regel, previous, position);
        return RoundHalfEven16(LeadingNumber(field)).value;
    };
    SoldierRecord s;
    s.honour = number(3);
    s.column5 = number(2);
    s.armour = number(2);
    s.weapon = number(2);
    s.column11 = number(2);
    s.column13 = number(2);
    position += 4;
    s.status = std::string(NextSoldierField(regel, previous, position));
    return s;
}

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
        const SoldierRecord expected = ByTheSteps(row);
        EXPECT_TRUE(ByTheReader(row) == expected) << "row: " << row;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace skald
