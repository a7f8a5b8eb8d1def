// The War Belt report and the army table for a forum post: fixed-width text, BBCode and
// Markdown, with names that would break out of a code block or a table made harmless.
#include "battle/forum_format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_players.h"

namespace skald::test {
namespace {

const std::string kRule(65, '-');
const std::string kZwsp = "\u200B";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The pipes of a table line that are not escaped.
int CellBorders(const std::string& line) {
    int borders = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '|' && (i == 0 || line[i - 1] != '\\')) ++borders;
    return borders;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A report whose one attacker is named like BBCode and like a table cell.
WarBeltReport OneAttackerReport() {
    auto players = std::make_unique<Players>();
    test::SetPlayerTotals(*players, 0, "[b]Ulf|[/code]", "Attacker", 1000, 300);
    return BuildWarBeltReport(*players);
}

// The report's lines as the list shows them, less the two empty lines that close it.
std::vector<std::string> ReportLines(const std::string& attacker) {
    return {"Clan War Belt Scores of all players in the battle: ",
            "",
            "Attacker: " + attacker,
            kRule,
            "Army costs before battle         : 1000",
            "Army value of victorious men     : 300",
            "War Belt Score of player         : 30 %",
            "",
            "",
            "Attackers side total",
            kRule,
            "Clan War Belt Total Score        : 30 %",
            "",
            "",
            "",
            "Defenders side total",
            kRule,
            "Clan War Belt Total Score        : 0 %"};
}

TEST(WarBeltReportAs, KeepsTheFixedLayoutInEachFormat) {
    const WarBeltReport report = OneAttackerReport();
    EXPECT_EQ(WarBeltReportAs(report, ForumFormat::Text), Joined(ReportLines("[b]Ulf|[/code]")));
    EXPECT_EQ(WarBeltReportAs(report, ForumFormat::Markdown),
              "```\n" + Joined(ReportLines("[b]Ulf|[/code]")) + "```\n");
    // Inside [code] only "[/code]" is read, in any letter case: the rest is copied as it is.
    EXPECT_EQ(WarBeltReportAs(report, ForumFormat::BBCode),
              "[code]\n" + Joined(ReportLines("[b]Ulf|[" + kZwsp + "/code]")) + "[/code]\n");
}

// Asgeir's Huscarls in slot 0 and Spearmen in slot 2; slot 1 stays empty.
ArmyTable AsgeirsTable(const std::string& secondUnit) {
    auto players =
        TalliedPlayers({{"Asgeir",
                         "Attacker",
                         {{"Huscarls", 500, {{6, kVictorious}, {1, kWithdrew}, {3, kRouted}}},
                          {},
                          {secondUnit, 250, {{3, kVictorious}, {1, kRouted}}}}}});
    return BuildArmyTable(*players, 0);
}

TEST(ArmyTableAs, TextAlignsTheColumnsOfTheUnitsInUseWithNamesInFull) {
    const std::vector<std::string> lines =
        Lines(ArmyTableAs(AsgeirsTable("Frankish Spearmen"), ForumFormat::Text));
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Unit Name       Huscarls  Frankish Spearmen   Total");
    EXPECT_EQ(lines[2], "Honour                 0                  0");
    EXPECT_EQ(lines[12], "Worth                400                250     650");
    EXPECT_EQ(lines[14], "WarBelt-score       60 %             75.2 %  65.1 %");
}

TEST(ArmyTableAs, MarkdownWritesAPipeTableWithPipesInNamesEscaped) {
    const std::vector<std::string> lines =
        Lines(ArmyTableAs(AsgeirsTable("Spear|men"), ForumFormat::Markdown));
    ASSERT_EQ(lines.size(), 16u);  // the head, the rule and 14 rows
    EXPECT_EQ(lines[0], "| Unit Name      | Huscarls | Spear&#124;men |  Total |");
    EXPECT_EQ(lines[1], "| :------------- | -------: | -------------: | -----: |");
    EXPECT_EQ(lines[3], "| Honour         |        0 |              0 |        |");
    EXPECT_EQ(lines[15], "| WarBelt-score  |     60 % |         75.2 % | 65.1 % |");
    for (const std::string& line : lines) EXPECT_EQ(CellBorders(line), 5) << line;
}

TEST(ArmyTableAs, BBCodeWritesATableWithAHeadRowAndHarmlessBrackets) {
    const std::vector<std::string> lines =
        Lines(ArmyTableAs(AsgeirsTable("[url]Spearmen"), ForumFormat::BBCode));
    ASSERT_EQ(lines.size(), 17u);  // [table], 15 rows, [/table]
    EXPECT_EQ(lines.front(), "[table]");
    EXPECT_EQ(lines[1], "[tr][th]Unit Name[/th][th]Huscarls[/th][th][" + kZwsp +
                            "url]Spearmen[/th][th]Total[/th][/tr]");
    EXPECT_EQ(lines[3], "[tr][td]Honour[/td][td]0[/td][td]0[/td][td][/td][/tr]");
    EXPECT_EQ(lines.back(), "[/table]");
}

TEST(ArmyTableAs, AnEmptySlotGivesTheCaptionsAndTheTotals) {
    auto players = std::make_unique<Players>();
    const ArmyTable table = BuildArmyTable(*players, 3);
    const std::vector<std::string> markdown = Lines(ArmyTableAs(table, ForumFormat::Markdown));
    ASSERT_EQ(markdown.size(), 16u);
    EXPECT_EQ(markdown[0], "| Unit Name      | Total |");
    EXPECT_EQ(markdown[2], "| Unit size      |     0 |");
    EXPECT_EQ(markdown[15], "| WarBelt-score  |       |");
    EXPECT_EQ(Lines(ArmyTableAs(table, ForumFormat::Text))[1], "Unit size           0");
}

TEST(ForumTitle, NamesWhatFollowsInEachFormat) {
    EXPECT_EQ(ForumTitle("Player 1: [Wolf]Asgeir", ForumFormat::Text), "Player 1: [Wolf]Asgeir\n");
    EXPECT_EQ(ForumTitle("Player 1: [Wolf]Asgeir", ForumFormat::BBCode),
              "[b]Player 1: [" + kZwsp + "Wolf]Asgeir[/b]\n");
    EXPECT_EQ(ForumTitle("Player 1: [Wolf]*Asgeir*_|<b>", ForumFormat::Markdown),
              "**Player 1: \\[Wolf\\]&#42;Asgeir&#42;\\_&#124;&lt;b&gt;**\n");
}

// Each name a Markdown cell must show as written, against what the cell holds; the engines
// that render these are run on whole reports by the command-line tests.
TEST(MarkdownCell, EscapesWhatMarkdownWouldReadAndLeavesFiguresAlone) {
    const struct {
        std::string name, cell;
    } cases[] = {
        {"Spear|men", "Spear&#124;men"},
        {"*em* _u_ `c`", "&#42;em&#42; \\_u\\_ \\`c\\`"},
        {"[l](x) \\", "\\[l\\](x) \\\\"},
        {"<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
        {"~~s~~", "&#126;&#126;s&#126;&#126;"},
        {"# h", "\\# h"},
        {"+p", "\\+p"},
        {"- m", "\\- m"},
        {"> q", "&gt; q"},
        {"12. x", "12\\. x"},
        {"1.", "1\\."},
        {"76.7 %", "76.7 %"},
        {"2 x", "2 x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MarkdownCell(c.name), c.cell) << c.name;
}

TEST(BBCodeCodeHarmless, BreaksOnlyTheTagThatEndsTheBlock) {
    EXPECT_EQ(BBCodeCodeHarmless("[b]x[/b] [url] [/CoDe] [/code"),
              "[b]x[/b] [url] [" + kZwsp + "/CoDe] [/code");
}

}  // namespace
}  // namespace skald::test
