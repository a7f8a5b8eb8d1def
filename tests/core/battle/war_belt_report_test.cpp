#include "battle/war_belt_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "recording_host.h"
#include "test_players.h"

namespace skald {
namespace {

const std::string kRule(65, '-');

using test::SetPlayerTotals;

// The clipboard text cut at its CR LF line ends; every line must end in one.
std::vector<std::string> ClipboardLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the clipboard text does not end in CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(BuildWarBeltReport, OneAttackerAndOneDefender) {
    auto players = std::make_unique<Players>();
    SetPlayerTotals(*players, 0, "Ragnhild", "Attacker", 1000, 300);
    SetPlayerTotals(*players, 1, "Eirik", "Defender", 800, 400);

    const WarBeltReport report = BuildWarBeltReport(*players);

    const std::vector<std::string> expected = {
        "",
        "Attacker: Ragnhild",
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
        "Defender: Eirik",
        kRule,
        "Army costs before battle         : 800",
        "Army value of victorious men     : 400",
        "War Belt Score of player         : 50 %",
        "",
        "",
        "Defenders side total",
        kRule,
        "Clan War Belt Total Score        : 50 %",
        "",
        "",
    };
    EXPECT_EQ(ClipboardLines(report.clipboardText), expected);
    ASSERT_EQ(report.listLines.size(), 26u);
    EXPECT_EQ(report.listLines[0], "Clan War Belt Scores of all players in the battle: ");
    EXPECT_EQ(std::vector<std::string>(report.listLines.begin() + 1, report.listLines.end()),
              expected);
}

TEST(BuildWarBeltReport, NoPlayerGivesThirteenLines) {
    auto players = std::make_unique<Players>();
    const WarBeltReport report = BuildWarBeltReport(*players);
    const std::vector<std::string> expected = {
        "", "", "Attackers side total", kRule, "Clan War Belt Total Score        : 0 %", "",
        "", "", "Defenders side total", kRule, "Clan War Belt Total Score        : 0 %", "",
        "",
    };
    EXPECT_EQ(ClipboardLines(report.clipboardText), expected);
    EXPECT_EQ(report.listLines.size(), 14u);
}

// The player lines of the report, in order.
std::vector<std::string> PlayerLines(const WarBeltReport& report) {
    std::vector<std::string> names;
    for (const std::string& line : report.listLines)
        if (line.rfind("Attacker: ", 0) == 0 || line.rfind("Defender: ", 0) == 0)
            names.push_back(line);
    return names;
}

TEST(BuildWarBeltReport, AttackersFirstThenDefendersEachInSlotOrder) {
    auto players = std::make_unique<Players>();
    SetPlayerTotals(*players, 0, "D0", "Defender", 100, 10);
    SetPlayerTotals(*players, 1, "A1", "Attacker", 100, 20);
    SetPlayerTotals(*players, 2, "D2", "Defender", 100, 30);
    SetPlayerTotals(*players, 3, "N3", "Neutral", 1000, 1000);  // neither side
    SetPlayerTotals(*players, 4, "A4", "Attacker", 300, 60);
    // The stance is compared exactly; the reader trims spaces only, so a tab stays.
    SetPlayerTotals(*players, 5, "T5", "Attacker\t", 1000, 1000);
    SetPlayerTotals(*players, 6, "", "Attacker", 1000, 1000);  // not in use
    SetPlayerTotals(*players, 7, "D7", "Defender", 200, 20);
    SetPlayerTotals(*players, 8, "A8", "Attacker", 1000, 1000);  // slot 8 is never reported

    const WarBeltReport report = BuildWarBeltReport(*players);

    const std::vector<std::string> order = {"Attacker: A1", "Attacker: A4", "Defender: D0",
                                            "Defender: D2", "Defender: D7"};
    EXPECT_EQ(PlayerLines(report), order);
    EXPECT_EQ(report.listLines.size(), 1u + 13 + 6 * 5);
    // Side totals: attackers 80 of 400, defenders 60 of 400.
    EXPECT_NE(report.clipboardText.find("Attackers side total\r\n" + kRule +
                                        "\r\nClan War Belt Total Score        : 20 %\r\n"),
              std::string::npos);
    EXPECT_NE(report.clipboardText.find("Defenders side total\r\n" + kRule +
                                        "\r\nClan War Belt Total Score        : 15 %\r\n"),
              std::string::npos);
}

// Each shown slot on its own reaches its side's total; the ninth slot never does.
TEST(BuildWarBeltReport, EveryShownSlotAloneMakesItsSidesTotal) {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        SCOPED_TRACE(slot);
        auto players = std::make_unique<Players>();
        SetPlayerTotals(*players, slot, "Solo", "Defender", 400, 100);
        const std::string text = BuildWarBeltReport(*players).clipboardText;
        const std::string total = slot < kShownPlayers ? "25 %" : "0 %";
        EXPECT_NE(text.find("Defenders side total\r\n" + kRule +
                            "\r\nClan War Belt Total Score        : " + total + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(text.find("Defender: Solo") != std::string::npos, slot < kShownPlayers);
    }
}

TEST(BuildWarBeltReport, ScoresRoundToOneDecimalWithTheGivenSeparator) {
    auto players = std::make_unique<Players>();
    SetPlayerTotals(*players, 0, "Ulf", "Attacker", 3, 1);         // 1 / 3.01: 33.22
    SetPlayerTotals(*players, 1, "Bo", "Defender", 0, 0);          // cost 0 scores 0
    SetPlayerTotals(*players, 2, "Sk\xE6ring", "Defender", 8, 3);  // 3 / 8.01: 37.45
    const WarBeltReport report = BuildWarBeltReport(*players, ",");
    const std::string& text = report.clipboardText;
    EXPECT_NE(text.find("War Belt Score of player         : 33,2 %\r\n"), std::string::npos);
    EXPECT_NE(text.find("War Belt Score of player         : 0 %\r\n"), std::string::npos);
    EXPECT_NE(text.find("War Belt Score of player         : 37,5 %\r\n"), std::string::npos);
    EXPECT_NE(text.find("Defender: Sk\u00E6ring\r\n"), std::string::npos);  // decoded
}

TEST(FillWarBeltList, TellsTheOldReportOutdatedFirstThenHandsTheReportOver) {
    auto players = std::make_unique<Players>();
    SetPlayerTotals(*players, 0, "Ragnhild", "Attacker", 1000, 300);
    test::RecordingHost host;
    host.warBeltLines = {"old line"};
    host.clipboard = "old text";

    const WarBeltReport report = FillWarBeltList(*players, host);

    const std::vector<std::string> calls = {"WarBeltReportOutdated", "Repaint",
                                            "WarBeltReportBegun", "WarBeltReportReady"};
    EXPECT_EQ(host.calls, calls);
    EXPECT_EQ(host.warBeltLines, report.listLines);
    EXPECT_EQ(host.warBeltLines.size(), 20u);
    EXPECT_EQ(host.clipboard, report.clipboardText);
    EXPECT_EQ(host.clipboard.find("Clan War Belt Scores"), std::string::npos);
}

}  // namespace
}  // namespace skald
