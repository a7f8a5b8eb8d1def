#include "text_report.h"

#include <string>
#include <string_view>

#include "army_table_text.h"
#include "fixed_width_table.h"
#include "terminal_text.h"
#include "text_rules.h"
#include "windows_1252.h"

namespace skald::cli {

namespace {

constexpr std::size_t kCaptionWidth = 15;  // "Cam. Restric." and two blanks

std::string Shown(std::string_view logText) {
    return Printable(DecodeWindows1252(logText));
}

// A caption and its value; a caption with an empty value stands alone.
void Field(std::ostream& out, std::string_view caption, const std::string& value) {
    if (value.empty())
        out << caption << '\n';
    else
        out << Padded(caption, kCaptionWidth, Align::Left) << value << '\n';
}

void WriteSummary(const BattleSummary& s, std::ostream& out) {
    Field(out, "Game Name", Shown(s.battleName));
    Field(out, "Map", Shown(s.mapName));
    Field(out, "Season", Shown(s.season));
    Field(out, "Winners", Shown(s.victoryFor));
    // The text of how the battle ended stands under the winners, without a caption.
    if (!s.terminatedHow.empty()) Field(out, "", Shown(s.terminatedHow));
    Field(out, "Host", Shown(s.host));
    std::string when = Shown(s.date);
    if (!s.time.empty()) when += (when.empty() ? "" : " ") + Shown(s.time);
    Field(out, "Date", when);
    Field(out, "Game Time", Shown(s.gameTime));
    Field(out, "Time Limit", Shown(s.timeLimit));
    Field(out, "Att. Florins", NumberText(s.attackersFlorins));
    Field(out, "Def. Florins", NumberText(s.defendersFlorins));
    Field(out, "Unit Size", NumberText(s.unitSize));
    Field(out, "Fatique", Shown(s.fatigue));
    Field(out, "Morale", Shown(s.morale));
    Field(out, "Limit Ammo", Shown(s.limitedAmmo));
    Field(out, "Cam. Restric.", Shown(s.restrictedCamera));
    out << '\n';
    Field(out, "Attackers", Shown(s.attackers));
    Field(out, "Defenders", Shown(s.defenders));
}

void WritePlayer(int slot, const PlayerRecord& player, const ArmyTable& table, std::size_t width,
                 std::ostream& out) {
    out << "\nPlayer " << slot + 1 << ": " << Shown(player.name);
    if (!player.stance.empty()) out << ", " << Shown(player.stance);
    out << '\n';
    for (const std::string& line : ArmyTableLines(table, width)) out << line << '\n';
}

// The clipboard text, line by line, with the terminal's line ends.
void WriteClipboardLines(std::string_view clipboard, std::ostream& out) {
    constexpr std::string_view kLineEnd = "\r\n";
    while (!clipboard.empty()) {
        const std::size_t end = clipboard.find(kLineEnd);
        out << Printable(clipboard.substr(0, end)) << '\n';
        if (end == std::string_view::npos) break;
        clipboard.remove_prefix(end + kLineEnd.size());
    }
}

}  // namespace

void WriteTextReport(const BattleReport& report, std::size_t width, std::ostream& out) {
    out << "==> " << report.file << " <==\n";
    WriteSummary(report.records.summary, out);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if (players[slot].InUse())
            WritePlayer(slot, players[slot], report.armyTables[slot], width, out);
    out << "\nWar Belt report\n";
    WriteClipboardLines(report.clipboard, out);
}

}  // namespace skald::cli
