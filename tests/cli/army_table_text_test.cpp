// The army table as terminal text: blocks of columns within 120 columns, shortened unit
// names, and the character handling it rests on.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "army_table_text.h"
#include "battle/fixed_width_table.h"
#include "battle_report.h"
#include "run_report.h"
#include "terminal_text.h"

namespace skald::cli::test {
namespace {

// The cells of a line after the captions column, split at the gaps between columns.
std::vector<std::string> CellsOf(const std::string& line, std::size_t captionWidth) {
    std::vector<std::string> cells;
    const std::string rest = line.substr(captionWidth);
    const std::regex gap(" {2,}");
    for (std::sregex_token_iterator it(rest.begin(), rest.end(), gap, -1), end; it != end; ++it)
        if (!it->str().empty()) cells.push_back(it->str());
    return cells;
}

TEST(ArmyTableText, SixteenUnitsAreSplitIntoBlocksThatFit120Columns) {
    const BattleReport report = ReadBattleReport(Fixture("internet_sixteen.log"), ".");
    ASSERT_TRUE(report.Read());
    const std::vector<std::string> lines = ArmyTableLines(report.armyTables[0]);

    // Blocks of 15 rows, an empty line between them, each opening with the captions.
    std::vector<std::vector<std::string>> blocks(1);
    for (const std::string& line : lines) {
        EXPECT_LE(TextWidth(line), kTerminalWidth) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
        if (line.empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    EXPECT_GT(blocks.size(), 1u);
    std::vector<std::string> names, kills;
    for (const auto& block : blocks) {
        ASSERT_EQ(block.size(), 15u);
        for (int row = 0; row < kArmyRows; ++row)
            EXPECT_EQ(block[row].rfind(std::string(kArmyRowCaptions[row]), 0), 0u) << block[row];
        for (const std::string& n : CellsOf(block[0], 14)) names.push_back(n);
        for (const std::string& k : CellsOf(block[5], 14)) kills.push_back(k);
    }
    // Slot order, long names visibly shortened, the seventeenth unit not shown, the totals
    // last; every figure stays under its own unit.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Hirdmen", "Huscarls", "Jomsvikings", "Bondi Spearmen", "Berserkers",
                         "Norse Bowmen", "Thralls", "Raider Horse", "Frankish Spea…",
                         "Ealdorman Gua…", "Mounted Thegns", "Ostmen Spearm…", "Jómsvíkingar",
                         "Bóndi Spjótme…", "Kerns", "Irish Axemen …", "Total"}));
    EXPECT_EQ(kills, (std::vector<std::string>{"0", "7", "14", "21", "28", "35", "42", "49", "56",
                                               "63", "70", "77", "84", "91", "98", "105", "840"}));
}

TEST(ArmyTableText, EmptySlotShowsOnlyTheTotals) {
    const BattleReport report = ReadBattleReport(Fixture("internet_sixteen.log"), ".");
    const std::vector<std::string> lines = ArmyTableLines(report.armyTables[1]);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Unit Name       Total");
    EXPECT_EQ(lines[1], "Unit size           0");
    EXPECT_EQ(lines[13], "Battle-score");
}

struct ShortenedCase {
    std::string text;
    std::size_t width;
    std::string shown;
};

TEST(TerminalText, ShortenedCutsWholeCharactersAndShowsTheCut) {
    const ShortenedCase cases[] = {
        {"Mounted Thegns", 14, "Mounted Thegns"},  // exactly as wide: kept
        {"Frankish Spearmen", 14, "Frankish Spea…"},
        {"Bóndi Spjótmenn", 14, "Bóndi Spjótme…"},  // two-byte letters counted once
        {"Jómsvíkingar", 3, "Jó…"},
        {"Hirdmen", 1, "…"},
    };
    for (const ShortenedCase& c : cases) {
        EXPECT_EQ(Shortened(c.text, c.width), c.shown) << c.text;
        EXPECT_LE(TextWidth(Shortened(c.text, c.width)), c.width) << c.text;
    }
}

TEST(TerminalText, ControlCharactersAreShownAsQuestionMarks) {
    // ESC would start a terminal sequence. The byte 0x81, undefined in Windows-1252, decodes
    // to the control U+0081; the letters and punctuation of the code page stay.
    EXPECT_EQ(Printable("Sig\x1b[2Jrid\tX\x7f"), "Sig?[2Jrid?X?");
    EXPECT_EQ(Printable("a\xc2\x81z"), "a?z");
    EXPECT_EQ(Printable("Æthelred – Húskarl…"), "Æthelred – Húskarl…");
}

// What is written in pieces comes out as Printable makes the whole of it, whatever the
// pieces: one character's two bytes in two of them, a line end between them.
TEST(TerminalText, ThePrintableFilterWritesWhatPrintableMakesOfTheWhole) {
    const std::string text =
        "a\xc2\x81z\x1b\n\xc2\xa0"
        "b\xc2\n\xc2";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::ostringstream out;
        {
            PrintableFilter filter(out);
            std::ostream printable(&filter);
            printable << text.substr(0, cut);
            printable << text.substr(cut);
        }
        EXPECT_EQ(out.str(),
                  "a?z?\n\xc2\xa0"
                  "b\xc2\n\xc2")
            << "cut at " << cut;
    }
    std::ostringstream whole;
    WritePrintable1252(whole, "Sig\x1b\x81\xe6r");
    EXPECT_EQ(whole.str(), "Sig??\u00e6r");
}

}  // namespace
}  // namespace skald::cli::test
