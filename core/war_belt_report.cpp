/*
 * Builds the War Belt report from the players' totals, as lines for the list and as one text for
 * the clipboard. BuildWarBeltReport lets AddSide write the attackers and then the defenders, each
 * with its players and a total over them. FillWarBeltList empties the host's list and clipboard
 * first and then hands both forms over. The players' totals are read as they stand, so they must
 * be summed before either function is called.
 */
#include "war_belt_report.h"

#include "score_ratio.h"
#include "text_rules.h"
#include "windows_1252.h"

namespace skald {

namespace {

constexpr std::string_view kRule =
    "-----------------------------------------------------------------";
constexpr std::string_view kCostsLabel = "Army costs before battle         : ";
constexpr std::string_view kValueLabel = "Army value of victorious men     : ";
constexpr std::string_view kPlayerScoreLabel = "War Belt Score of player         : ";
constexpr std::string_view kSideScoreLabel = "Clan War Belt Total Score        : ";

// The fixed texts of one side with its running sums. AddSide adds to the sums without resetting
// them, so each report needs fresh ones.
struct Side {
    std::string_view stance;      // "Attacker" or "Defender"
    std::string_view playerLine;  // "Attacker: " or "Defender: "
    std::string_view totalLine;   // "Attackers side total" ...
    long long victoriousWorth = 0;
    long long cost = 0;
};

std::string Score(long long victoriousWorth, long long cost, std::string_view separator) {
    return PercentText(WarBeltReportPercent(victoriousWorth, cost), separator);
}

// Adds exactly 6 lines, the empty one included; the reserve in BuildWarBeltReport relies on that
// number.
void AddPlayerLines(std::vector<std::string>& lines, const Side& side, const PlayerRecord& player,
                    std::string_view separator) {
    lines.emplace_back();
    lines.push_back(std::string(side.playerLine) + DecodeWindows1252(player.name));
    lines.emplace_back(kRule);
    lines.push_back(std::string(kCostsLabel) + NumberText(player.costTotal));
    lines.push_back(std::string(kValueLabel) + NumberText(player.victoriousWorthTotal));
    lines.push_back(std::string(kPlayerScoreLabel) +
                    Score(player.victoriousWorthTotal, player.costTotal, separator));
}

// The side's players, then its total block; `trailing` empty lines close the block.
void AddSide(std::vector<std::string>& lines, Side& side, const Players& players,
             std::string_view separator, int trailing) {
    for (int p = 0; p < kShownPlayers; ++p) {
        const PlayerRecord& player = players[p];
        // The stance must match exactly. A player with any other stance appears under neither side
        // and counts in no total.
        if (!player.InUse() || player.stance != side.stance) continue;
        side.victoriousWorth += player.victoriousWorthTotal;
        side.cost += player.costTotal;
        AddPlayerLines(lines, side, player, separator);
    }
    // The total block is written even for a side without players, whose score is then taken over
    // two zeros.
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back(side.totalLine);
    lines.emplace_back(kRule);
    lines.push_back(std::string(kSideScoreLabel) +
                    Score(side.victoriousWorth, side.cost, separator));
    for (int i = 0; i < trailing; ++i) lines.emplace_back();
}

}  // namespace

WarBeltReport BuildWarBeltReport(const Players& players, std::string_view decimalSeparator) {
    Side attackers{"Attacker", "Attacker: ", "Attackers side total"};
    Side defenders{"Defender", "Defender: ", "Defenders side total"};
    std::vector<std::string> lines;
    // Each side's total block has 5 lines, and 1 and 2 empty ones close them, which makes 13. A
    // player matches at most one side, so 6 lines for each shown player is the upper bound.
    lines.reserve(13 + 6 * kShownPlayers);
    AddSide(lines, attackers, players, decimalSeparator, 1);
    AddSide(lines, defenders, players, decimalSeparator, 2);

    WarBeltReport report;
    report.listLines.reserve(lines.size() + 1);
    // The heading goes into the list but not into the clipboard text, hence the one extra line
    // reserved.
    report.listLines.emplace_back(kWarBeltHeading);
    for (std::string& line : lines) {
        // The text must be appended before the line is moved into the list, since the move may
        // leave it empty.
        report.clipboardText += line;
        report.clipboardText += "\r\n";
        report.listLines.push_back(std::move(line));
    }
    return report;
}

WarBeltReport FillWarBeltList(const Players& players, CoreHost& host,
                              std::string_view decimalSeparator) {
    // The old list and clipboard text go before the new report is built, and the repaint follows
    // the clearing of the list.
    host.ClearWarBeltList();
    host.Repaint();
    host.ClearClipboard();
    WarBeltReport report = BuildWarBeltReport(players, decimalSeparator);
    // The lines are read here, not moved out, because the same report is returned to the caller.
    for (const std::string& line : report.listLines) host.AddWarBeltLine(line);
    host.SetClipboardText(report.clipboardText);
    return report;
}

}  // namespace skald
