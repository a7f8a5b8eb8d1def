/*
 * Lays out the War Belt report as text lines and hands it to the host. BuildWarBeltReport runs
 * AddSide for the attackers and then the defenders; each call adds the blocks of its players, sums
 * their totals into its Side and closes with the side's total. Lines appends text and score
 * together, so listLines and listScores stay equally long and one index serves both. The players'
 * totals are read as they stand, so the tally must have run before.
 */
#include "battle/war_belt_report.h"

#include <charconv>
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

// The report's lines as they are added, each made once at its full length, with the
// percentage behind each score line; the heading stands first.
class Lines {
public:
    explicit Lines(WarBeltReport& report) : report_(report) {
        // 14 is the heading, 6 lines of attackers' total and 7 of defenders' total, trailing empty
        // lines included; a player takes 6 more. With 8 shown players that makes 62.
        report_.listLines.reserve(14 + 6 * kShownPlayers);
        report_.listScores.reserve(14 + 6 * kShownPlayers);
        Add(kWarBeltHeading);
    }

    void Add(std::string_view text = {}, std::string_view more = {}) {
        std::string& line = report_.listLines.emplace_back();
        line.reserve(text.size() + more.size());
        line += text;
        line += more;
        // Every line gets an empty score first, which AddScore then fills in for its own line.
        report_.listScores.emplace_back();
    }
    void AddNumber(std::string_view label, long long n) {
        // The longest long long takes 20 characters with its sign, so to_chars cannot run out of
        // room; it writes no terminator, hence the length taken from its end pointer.
        char digits[24];
        Add(label, std::string_view(digits,
                                    std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
    }
    void AddScore(std::string_view label, long long victoriousWorth, long long cost,
                  std::string_view separator) {
        const double percent = WarBeltReportPercent(victoriousWorth, cost);
        Add(label, PercentText(percent, separator));
        report_.listScores.back() = percent;
    }

    // The clipboard's text: every line but the heading, each ended by CR LF.
    void MakeClipboardText() const {
        std::size_t size = 0;
        for (std::size_t i = 1; i < report_.listLines.size(); ++i)
            size += report_.listLines[i].size() + 2;
        std::string& text = report_.clipboardText;
        text.reserve(size);
        for (std::size_t i = 1; i < report_.listLines.size(); ++i) {
            text += report_.listLines[i];
            text += "\r\n";
        }
    }

private:
    WarBeltReport& report_;
};

void AddPlayerLines(Lines& lines, const Side& side, const PlayerRecord& player,
                    std::string_view separator) {
    lines.Add();
    lines.Add(side.playerLine, DecodeWindows1252(player.name));
    lines.Add(kRule);
    lines.AddNumber(kCostsLabel, player.costTotal);
    lines.AddNumber(kValueLabel, player.victoriousWorthTotal);
    lines.AddScore(kPlayerScoreLabel, player.victoriousWorthTotal, player.costTotal, separator);
}

// The side's players, then its total block; `trailing` empty lines close the block.
void AddSide(Lines& lines, Side& side, const Players& players, std::string_view separator,
             int trailing) {
    for (int p = 0; p < kShownPlayers; ++p) {
        const PlayerRecord& player = players[p];
        // The stance must match to the letter: a player with "attacker" in small letters or an
        // empty stance is in neither side's block or total.
        if (!player.InUse() || player.stance != side.stance) continue;
        side.victoriousWorth += player.victoriousWorthTotal;
        side.cost += player.costTotal;
        AddPlayerLines(lines, side, player, separator);
    }
    lines.Add();
    lines.Add();
    lines.Add(side.totalLine);
    lines.Add(kRule);
    // The side's score comes from the summed worth and cost, not from averaging the players: 50 of
    // 100 and 300 of 300 go in as 350 of 400. A side without players still gets this block, with
    // both sums 0.
    lines.AddScore(kSideScoreLabel, side.victoriousWorth, side.cost, separator);
    for (int i = 0; i < trailing; ++i) lines.Add();
}

}  // namespace

WarBeltReport BuildWarBeltReport(const Players& players, std::string_view decimalSeparator) {
    Side attackers{"Attacker", "Attacker: ", "Attackers side total"};
    Side defenders{"Defender", "Defender: ", "Defenders side total"};
    WarBeltReport report;
    Lines lines(report);
    AddSide(lines, attackers, players, decimalSeparator, 1);
    AddSide(lines, defenders, players, decimalSeparator, 2);
    // Must follow both sides, as it copies the lines that exist by then.
    lines.MakeClipboardText();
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
