// The width of the text report: the terminal's, COLUMNS, 120, or --width; army tables split
// into blocks that fit it.
#include "report_width.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/fixed_width_table.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

TEST(ReportWidthFor, TakesTheTerminalsWidthThenColumnsThen120) {
    const struct {
        bool onTerminal;
        std::size_t terminalColumns;
        const char* columns;
        std::size_t width;
    } cases[] = {
        {true, 80, nullptr, 80},     {true, 80, "200", 80},
        {true, 0, "200", 200},       {true, 0, nullptr, 120},
        {true, 0, "", 120},          {true, 0, "wide", 120},
        {true, 0, "90x", 120},       {true, 0, "0", 120},
        {true, 0, "-5", 120},        {false, 80, "200", 120},
        {false, 0, nullptr, 120},    {true, 0, "99999999999999999999", 120},
        {true, 10000, "200", 10000}, {true, 10001, "200", 200},
        {true, 0, "10000", 10000},   {true, 0, "10001", 120},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportWidthFor(c.onTerminal, c.terminalColumns, c.columns), c.width)
            << c.onTerminal << ' ' << c.terminalColumns << ' ' << (c.columns ? c.columns : "-");
}

std::size_t WidestArmyLine(const std::string& text) {
    std::size_t widest = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Unit Name", 0) == 0 || line.rfind("WarBelt-score", 0) == 0)
            widest = std::max(widest, TextWidth(line));
    return widest;
}

// The blocks of the army tables: each begins with the unit names.
std::size_t Blocks(const std::string& text) {
    std::size_t blocks = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) blocks += line.rfind("Unit Name", 0) == 0;
    return blocks;
}

// Sixteen units do not fit in 120 columns, nor in 60; a wide width takes them all in one
// block, and nothing but the army tables changes.
TEST(WidthOption, SplitsTheArmyTablesIntoBlocksThatFit) {
    const std::string log = Fixture("internet_sixteen.log");
    const ReportRun standard = RunReport({log});
    EXPECT_EQ(RunReport({"--width", "120", log}).out, standard.out);
    EXPECT_LE(WidestArmyLine(standard.out), 120u);
    EXPECT_GT(WidestArmyLine(standard.out), 100u);

    const ReportRun narrow = RunReport({"--width=60", log});
    EXPECT_EQ(narrow.status, kExitSuccess);
    EXPECT_LE(WidestArmyLine(narrow.out), 60u);
    EXPECT_GT(WidestArmyLine(narrow.out), 40u);

    const ReportRun wide = RunReport({"--width", "1000", log});
    EXPECT_GT(WidestArmyLine(wide.out), 120u);
    EXPECT_EQ(Blocks(wide.out), 1u);
    EXPECT_GT(Blocks(narrow.out), Blocks(standard.out));
    EXPECT_GT(Blocks(standard.out), 1u);

    // Narrower than one column: a column a block, never an empty block.
    const ReportRun tiny = RunReport({"--width", "1", log});
    EXPECT_EQ(tiny.status, kExitSuccess);
    EXPECT_EQ(Blocks(tiny.out), 17u);  // sixteen units and the totals
}

}  // namespace
}  // namespace skald::cli::test
