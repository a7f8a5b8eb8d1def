#include "text_report.h"

#include <string>
#include <string_view>

#include "army_table_text.h"
#include "fixed_width_table.h"
#include "summary_fields.h"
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
    for (const SummaryField& field : SummaryFields(s)) {
        // The text of how the battle ended stands under the winners, without a caption.
        if (field.caption.empty() && field.value.empty()) continue;
        Field(out, field.caption, Printable(field.value));
    }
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
