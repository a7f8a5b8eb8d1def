// The soldier table reader cuts a row from the tabs it noted while splitting the line and
// reads plain small numbers directly. Whatever a row holds, the soldier must come out as
// the cutting steps say: NextSoldierField call after call, LeadingNumber, RoundHalfEven.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// Rows as the game writes them and rows that leave its plain form (long and signed numbers,
// NUL and Windows-1252 bytes, a short row, an empty first column, a status past the noted
// bytes), their columns pushed over every 16-, 32- and 64-byte step by a name of every length,
// ended by every terminator, the last one by the end of the bytes or by the empty line. Each
// stored soldier is the row cut as the steps say, and nothing is read past the bytes (the
// sanitizer builds tell).
TEST(SoldierRow, RowsAtEveryPlaceAreCutAsTheStepsSay) {
    const std::string nul(1, '\0');
    const std::vector<std::string> shapes = {
        "{}\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tVICTORIOUS",
        "{}\t4\t36\t1\tKite\t3\tCap\t2\tSword\t0\tUppsala\t1\t\t\t\tWITHDREW\tlater",
        "{}\t123\t4\t4567\t6\t99999\t8\t+9\t10\t-11\t12\t007\t\t\t\tDEAD\tlater",
        "{}\t" + nul + "\t4\t5" + nul + "\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\t" + nul + "ROUTED",
        "{}\t\xE6\t4\t5\t\x9D\t7\t8\t9\t10\t11\t12\t13\t\t\t\t\x8D\xFF\x81",
        "{}\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12",
        "{}\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\t" + std::string(90, 'S') + "\tafter",
    };
    const std::string ends[] = {"\r\n", "\n", "\r"};
    for (std::size_t nameLength = 0; nameLength <= 72; ++nameLength) {
        const std::string name = "7\t" + std::string(nameLength, 'n');
        std::vector<std::string> rows;
        for (const std::string& shape : shapes) rows.push_back(name + shape.substr(2));
        rows.push_back("\t" + std::string(nameLength, 'n') + shapes[0].substr(2));
        for (const std::string& end : ends) {
            for (const bool endedByTheBytes : {true, false}) {
                std::string table;
                for (const std::string& row : rows) table += row + end;
                if (endedByTheBytes)
                    table.resize(table.size() - end.size());
                else
                    table += end;
                auto bytes = std::make_unique<char[]>(table.size());
                std::memcpy(bytes.get(), table.data(), table.size());
                LineCursor log(std::string_view(bytes.get(), table.size()));
                std::string_view regel = "Soldier";
                UnitRecord unit;
                ReadDataSoldier(regel, log, &unit);
                ASSERT_EQ(unit.soldierCount, static_cast<int16_t>(rows.size()));
                for (std::size_t r = 0; r < rows.size(); ++r)
                    ASSERT_TRUE(unit.soldiers[r + 1] == reference::CutWithNextSoldierField(rows[r]))
                        << "name length " << nameLength << ", row " << r;
            }
        }
    }
}

}  // namespace
}  // namespace skald
