/*
 * Checks how a tab-separated table of units is read into numbered rows, and with which outcome a
 * load ends. DataRow and Table build the lines, Log turns them into the bytes of a file, and
 * ReadUnitProdBytes fills a table from those bytes; the ReadUnitProd tests go through a path on
 * disk instead. Rows are taken after the DATA START line until KHorse stands where a row is due,
 * and the line after a data row is ignored. An early end gives Stopped but keeps rows already
 * stored, so the outcome and rowCount are checked together.
 */
#include "read/unit_prod_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "test_logs.h"

namespace skald {
namespace {

using test::Log;

// A data row of 11 tab-ended columns; `name` goes in column 1, `n` in columns 3 to 9.
std::string DataRow(const std::string& name, int n = 1) {
    const std::string k = std::to_string(n);
    // The closing tab is needed: a column counts only when a tab ends it, so without it column 11
    // would stay empty and the load would stop at this row.
    return name + "\tShort\t" + k + "\t" + k + "\t" + k + "\t" + k + "\t" + k + "\t" + k + "\t" +
           k + "\tAxe\tElite\t";
}

// The rows named R1 to Rn, each followed by an empty line, then the end of the table.
std::vector<std::string> Table(int rows) {
    std::vector<std::string> lines = {"Unit production", "DATA START"};
    for (int r = 1; r <= rows; ++r) {
        lines.push_back(DataRow("R" + std::to_string(r), r));
        // Fills the place of the line ignored after a data row; without it R2 would be swallowed
        // after R1.
        lines.push_back("");
    }
    // Text after the marker does not keep it from ending the table.
    lines.push_back("KHorse\tend");
    return lines;
}

TEST(NextTabField, CutsUpToEachTab) {
    const std::string_view line = "a\tbb\t\tc";
    // The call moves this offset just past the tab it found, so the same variable must go into the
    // next call. Here it runs 0, 2, 5, 6.
    int16_t position = 0;
    std::string_view field;
    ASSERT_TRUE(NextTabField(line, position, field));
    EXPECT_EQ(field, "a");
    EXPECT_EQ(position, 2);
    ASSERT_TRUE(NextTabField(line, position, field));
    EXPECT_EQ(field, "bb");
    EXPECT_EQ(position, 5);
    ASSERT_TRUE(NextTabField(line, position, field));
    // Two tabs in a row make an empty field and still return true, so an empty column is not taken
    // for the end of the line.
    EXPECT_EQ(field, "");
    EXPECT_EQ(position, 6);
    // A marker value, to show that a failing call leaves both the field and the position alone.
    field = "kept";
    EXPECT_FALSE(NextTabField(line, position, field));  // "c" has no tab after it
    EXPECT_EQ(field, "kept");
    EXPECT_EQ(position, 6);
}

TEST(ReadUnitProdBytes, StoresEveryColumnOfADataRow) {
    // The first KHorse comes before DATA START and so ends nothing. The row has 13 fields, and the
    // two after column 11 are dropped without stopping the load.
    const std::string bytes = Log({"Unit production table", "KHorse in the preamble", "DATA START",
                                   " Huscarls \t Hus \t1 2\t2.5\t-3\t3.5\t5e1\t6x\tnone\t Axe \t "
                                   "Elite \textra\tmore",
                                   "the line after a data row is ignored", "KHorse"});
    UnitProdTable table;
    EXPECT_EQ(ReadUnitProdBytes(bytes, table), UnitProdLoad::Complete);
    ASSERT_EQ(table.rowCount, 1);
    const UnitProdRecord& r = table.rows[1];
    EXPECT_EQ(r.column1, " Huscarls ");  // texts are stored as cut
    EXPECT_EQ(r.column2, " Hus ");
    // A space inside a number is dropped: "1 2" reads as 12.
    EXPECT_EQ(r.column3, 12);
    // Halves go to the even neighbour: 2.5 gives 2 here and 3.5 gives 4 in column 6. Cutting off
    // the fraction would give 3 there, and rounding halves up would give 3 here.
    EXPECT_EQ(r.column4, 2);
    EXPECT_EQ(r.column5, -3);
    EXPECT_EQ(r.column6, 4);
    EXPECT_EQ(r.column7, 50);
    // Reading stops at the first character that cannot belong to the number, so "6x" gives 6;
    // "none" in column 9 has no digits and gives 0 without ending the load.
    EXPECT_EQ(r.column8, 6);
    EXPECT_EQ(r.column9, 0);
    EXPECT_EQ(r.column10, " Axe ");
    EXPECT_EQ(r.column11, " Elite ");
    EXPECT_TRUE(table.rows[0].column1.empty());  // slot 0 stays empty
}

struct LoadCase {
    std::string name;
    std::vector<std::string> lines;
    UnitProdLoad load;
    int rowCount;
    // Does nothing by default, so a case whose outcome and row count say enough can leave it out.
    std::function<void(const UnitProdTable&)> check = [](const UnitProdTable&) {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoadCase; failures then show the case's name.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<LoadCase> LoadCases() {
    std::vector<LoadCase> cases;
    cases.push_back(
        {"RowsWithLinesBetween", Table(3), UnitProdLoad::Complete, 3, [](const UnitProdTable& t) {
             EXPECT_EQ(t.rows[3].column1, "R3");
             EXPECT_EQ(t.rows[3].column9, 3);
         }});
    // R1 is stored and R2 falls on the ignored line, then R3 is stored and R4 ignored, which
    // leaves two rows out of four.
    cases.push_back(
        {"WithoutLinesBetweenEverySecondRow",
         {"DATA START", DataRow("R1"), DataRow("R2"), DataRow("R3"), DataRow("R4"), "KHorse"},
         UnitProdLoad::Complete,
         2,
         [](const UnitProdTable& t) {
             EXPECT_EQ(t.rows[1].column1, "R1");
             EXPECT_EQ(t.rows[2].column1, "R3");
         }});
    // The first KHorse falls on the line ignored after R1; the second stands where a row is due
    // and ends the table.
    cases.push_back({"KHorseBetweenRowsIsIgnored",
                     {"DATA START", DataRow("R1"), "KHorse", DataRow("R2"), "", "KHorse"},
                     UnitProdLoad::Complete,
                     2,
                     [](const UnitProdTable& t) { EXPECT_EQ(t.rows[2].column1, "R2"); }});
    cases.push_back({"KHorseAtTheFirstRow", {"DATA START", "KHorse"}, UnitProdLoad::Complete, 0});
    {
        std::vector<std::string> lines = Table(200);
        // The table holds 150 rows, so the load stops with R151 still to come. With exactly 150,
        // as in the next case, the end marker is still reached and the load is Complete.
        cases.push_back({"TwoHundredRowsKeepOneHundredFifty", lines, UnitProdLoad::Stopped, 150,
                         [](const UnitProdTable& t) {
                             EXPECT_EQ(t.rows[150].column1, "R150");
                             EXPECT_EQ(t.rows[150].column3, 150);
                         }});
    }
    cases.push_back({"OneHundredFiftyRowsFit", Table(150), UnitProdLoad::Complete, 150});
    // R2 has only ten tab-ended columns. It still counts as a row with column 11 empty, but the
    // load ends there and R3 is never read.
    cases.push_back({"EleventhColumnWithoutItsTab",
                     {"DATA START", DataRow("R1"), "", "R2\tShort\t1\t2\t3\t4\t5\t6\t7\tAxe\tElite",
                      "", DataRow("R3"), "", "KHorse"},
                     UnitProdLoad::Stopped,
                     2,
                     [](const UnitProdTable& t) {
                         EXPECT_EQ(t.rows[2].column1, "R2");
                         EXPECT_EQ(t.rows[2].column9, 7);
                         EXPECT_EQ(t.rows[2].column10, "Axe");
                         EXPECT_EQ(t.rows[2].column11, "");
                         EXPECT_EQ(t.rows[3].column1, "");  // the load ended
                     }});
    cases.push_back({"FewColumns",
                     {"DATA START", "R1\tShort\t4\t", "", "KHorse"},
                     UnitProdLoad::Stopped,
                     1,
                     [](const UnitProdTable& t) {
                         EXPECT_EQ(t.rows[1].column2, "Short");
                         EXPECT_EQ(t.rows[1].column3, 4);
                         EXPECT_EQ(t.rows[1].column4, 0);
                     }});
    // 40000 is above 32767, the largest signed 16-bit value. R2 still counts as a row, but column
    // 5 and those after it keep their empty values.
    cases.push_back(
        {"NumberBeyondSixteenBits",
         {"DATA START", DataRow("R1"), "", "R2\tShort\t1\t2\t40000\t4\t5\t6\t7\tAxe\tElite\t", "",
          DataRow("R3"), "", "KHorse"},
         UnitProdLoad::Stopped,
         2,
         [](const UnitProdTable& t) {
             EXPECT_EQ(t.rows[2].column4, 2);  // the columns cut before it stay
             EXPECT_EQ(t.rows[2].column5, 0);
             EXPECT_EQ(t.rows[2].column6, 0);
             EXPECT_EQ(t.rows[2].column10, "");
             EXPECT_EQ(t.rows[3].column1, "");
         }});
    cases.push_back({"NoDataStart",
                     {"Unit production", DataRow("R1"), "", "KHorse"},
                     UnitProdLoad::Stopped,
                     0});
    cases.push_back({"DataStartIsCaseSensitive",
                     {"Data Start", DataRow("R1"), "", "KHorse"},
                     UnitProdLoad::Stopped,
                     0});
    // Both rows have their ignored line and are stored; only the lack of a closing KHorse makes
    // this Stopped.
    cases.push_back({"EndsBeforeKHorse",
                     {"DATA START", DataRow("R1"), "", DataRow("R2"), ""},
                     UnitProdLoad::Stopped,
                     2});
    // The file ends at the line to be ignored: the row read just before is not stored.
    cases.push_back({"EndsAtTheIgnoredLine",
                     {"DATA START", DataRow("R1"), "", DataRow("R2")},
                     UnitProdLoad::Stopped,
                     1});
    cases.push_back({"Empty", {}, UnitProdLoad::Stopped, 0});
    return cases;
}

class ReadUnitProdLoads : public testing::TestWithParam<LoadCase> {};

TEST_P(ReadUnitProdLoads, KeepEveryRowStoredBeforeTheLoadEnds) {
    const LoadCase& c = GetParam();
    auto table = std::make_unique<UnitProdTable>();
    table->rowCount = 7;  // what an earlier load left is replaced
    table->rows[5].column1 = "old";
    EXPECT_EQ(ReadUnitProdBytes(Log(c.lines), *table), c.load);
    EXPECT_EQ(table->rowCount, c.rowCount);
    // With fewer than five rows this load never writes slot 5, so "old" can only be gone if the
    // table was cleared first. Longer loads put R5 there.
    if (c.rowCount < 5) {
        EXPECT_EQ(table->rows[5].column1, "");
    }
    c.check(*table);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, ReadUnitProdLoads, testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ReadUnitProd, AMissingFileIsToldAndLeavesAnEmptyTable) {
    auto table = std::make_unique<UnitProdTable>();
    table->rowCount = 1;
    table->rows[1].column1 = "old";
    // The folder does not exist, so the open fails whatever the fixtures hold; the table must be
    // emptied even though no bytes were read.
    const std::string path =
        std::string(SKALD_FIXTURES) + "/core/no_such_folder/" + std::string(kUnitProdFileName);
    EXPECT_EQ(ReadUnitProd(path, *table), UnitProdLoad::Missing);
    EXPECT_EQ(kUnitProdMissingMessage,
              "Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt Please put it "
              "in the same folder as this tool!");
    EXPECT_EQ(table->rowCount, 0);
    EXPECT_EQ(table->rows[1].column1, "");
}

TEST(ReadUnitProd, ReadsAFile) {
    auto table = std::make_unique<UnitProdTable>();
    const std::string path = std::string(SKALD_FIXTURES) + "/core/unit_prod.txt";
    EXPECT_EQ(ReadUnitProd(path, *table), UnitProdLoad::Complete);
    ASSERT_EQ(table->rowCount, 3);
    EXPECT_EQ(table->rows[1].column1, "Huscarls");
    EXPECT_EQ(table->rows[1].column3, 120);
    EXPECT_EQ(table->rows[3].column1, "Sk\xE6rings");  // kept in the file's code page
    EXPECT_EQ(table->rows[3].column11, "Light");
}

// A path that exists but is a folder gives Stopped, not Missing, so the user is not told that the
// file is absent.
TEST(ReadUnitProd, AFolderEndsTheLoadQuietly) {
    // The random number keeps test runs that share the temporary folder apart. The last part is
    // the table's file name, made as a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("skald_unit_prod_test_" + std::to_string(std::random_device{}())) /
        "VIKINGS_UNIT_PROD.txt";
    std::filesystem::create_directories(folder);
    auto table = std::make_unique<UnitProdTable>();
    EXPECT_EQ(ReadUnitProd(folder.string(), *table), UnitProdLoad::Stopped);
    EXPECT_EQ(table->rowCount, 0);
    // Removes the randomly named parent as well, which deleting only the inner folder would leave
    // behind.
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace skald
