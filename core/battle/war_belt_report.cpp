#include "battle/war_belt_report.h"

#include <utility>

#include "battle/core_host.h"
#include "battle/score_ratio.h"
#include "read/text_rules.h"
#include "read/windows_1252.h"

namespace skald {

namespace {

constexpr std::string_view kRule =
    "-----------------------------------------------------------------";
constexpr std::string_view kCostsLabel = "Army costs before battle         : ";
constexpr std::string_view kValueLabel = "Army value of victorious men     : ";
constexpr std::string_view kPlayerScoreLabel = "War Belt Score of player         : ";
constexpr std::string_view kSideScoreLabel = "Clan War Belt Total Score        : ";

struct Side {
    std::string_view stance;      // "Attacker" or "Defender"
    std::string_view playerLine;  // "Attacker: " or "Defender: "
    std::string_view totalLine;   // "Attackers side total" ...
    long long victoriousWorth = 0;
    long long cost = 0;
};

// The report's lines as they are added, with the percentage behind each score line.
struct Lines {
    std::vector<std::string> texts;
    std::vector<std::optional<double>> scores;

    void Add(std::string text = {}) {
        texts.push_back(std::move(text));
        scores.emplace_back();
    }
    void AddScore(std::string_view label, long long victoriousWorth, long long cost,
                  std::string_view separator) {
        const double percent = WarBeltReportPercent(victoriousWorth, cost);
        texts.push_back(std::string(label) + PercentText(percent, separator));
        scores.emplace_back(percent);
    }
};

void AddPlayerLines(Lines& lines, const Side& side, const PlayerRecord& player,
                    std::string_view separator) {
    lines.Add();
    lines.Add(std::string(side.playerLine) + DecodeWindows1252(player.name));
    lines.Add(std::string(kRule));
    lines.Add(std::string(kCostsLabel) + NumberText(player.costTotal));
    lines.Add(std::string(kValueLabel) + NumberText(player.victoriousWorthTotal));
    lines.AddScore(kPlayerScoreLabel, player.victoriousWorthTotal, player.costTotal, separator);
}

// The side's players, then its total block; `trailing` empty lines close the block.
void AddSide(Lines& lines, Side& side, const Players& players, std::string_view separator,
             int trailing) {
    for (int p = 0; p < kShownPlayers; ++p) {
        const PlayerRecord& player = players[p];
        if (!player.InUse() || player.stance != side.stance) continue;
        side.victoriousWorth += player.victoriousWorthTotal;
        side.cost += player.costTotal;
        AddPlayerLines(lines, side, player, separator);
    }
    lines.Add();
    lines.Add();
    lines.Add(std::string(side.totalLine));
    lines.Add(std::string(kRule));
    lines.AddScore(kSideScoreLabel, side.victoriousWorth, side.cost, separator);
    for (int i = 0; i < trailing; ++i) lines.Add();
}

}  // namespace

WarBeltReport BuildWarBeltReport(const Players& players, std::string_view decimalSeparator) {
    Side attackers{"Attacker", "Attacker: ", "Attackers side total"};
    Side defenders{"Defender", "Defender: ", "Defenders side total"};
    Lines lines;
    lines.texts.reserve(13 + 6 * kShownPlayers);
    lines.scores.reserve(13 + 6 * kShownPlayers);
    AddSide(lines, attackers, players, decimalSeparator, 1);
    AddSide(lines, defenders, players, decimalSeparator, 2);

    WarBeltReport report;
    report.listLines.reserve(lines.texts.size() + 1);
    report.listLines.emplace_back(kWarBeltHeading);
    report.listScores.reserve(lines.texts.size() + 1);
    report.listScores.emplace_back();
    for (std::size_t i = 0; i < lines.texts.size(); ++i) {
        report.clipboardText += lines.texts[i];
        report.clipboardText += "\r\n";
        report.listLines.push_back(std::move(lines.texts[i]));
        report.listScores.push_back(lines.scores[i]);
    }
    return report;
}

WarBeltReport FillWarBeltList(const Players& players, CoreHost& host,
                              std::string_view decimalSeparator) {
    host.WarBeltReportOutdated();
    host.Repaint();
    host.WarBeltReportBegun();
    WarBeltReport report = BuildWarBeltReport(players, decimalSeparator);
    host.WarBeltReportReady(report);
    return report;
}

}  // namespace skald
