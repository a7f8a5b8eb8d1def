#include "text_report.h"

#include <string>
#include <string_view>

#include "army_table_text.h"
#include "battle/fixed_width_table.h"
#include "battle/summary_fields.h"
#include "read/text_rules.h"
#include "read/utf8_text.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

constexpr std::size_t kCaptionWidth = 15;  // "Cam. Restric." and two blanks

// A caption and its value; a caption with an empty value stands alone. The values are
// written as they go, not copied: a log's text may be megabytes long.
void Field(std::ostream& out, std::string_view caption, std::string_view value, bool decoded) {
    if (value.empty()) {
        out << caption << '\n';
        return;
    }
    out << Padded(caption, kCaptionWidth, Align::Left);
    if (decoded)
        WritePrintable(out, value);
    else
        WritePrintable1252(out, value);
    out << '\n';
}

void WriteSummary(const BattleSummary& s, std::ostream& out) {
    for (const SummaryField& field : SummaryFields(s)) {
        // The text of how the battle ended stands under the winners, without a caption.
        if (field.caption.empty() && field.value.empty()) continue;
        Field(out, field.caption, field.value, true);
    }
    out << '\n';
    Field(out, "Attackers", s.attackers, false);
    Field(out, "Defenders", s.defenders, false);
}

void WritePlayer(int slot, const PlayerRecord& player, const ArmyTable& table, std::size_t width,
                 std::ostream& out) {
    out << "\nPlayer " << slot + 1 << ": ";
    WritePrintable1252(out, player.name);
    if (!player.stance.empty()) {
        out << ", ";
        WritePrintable1252(out, player.stance);
    }
    out << '\n';
    for (const std::string& line : ArmyTableLines(table, width)) out << line << '\n';
}

// The clipboard text, line by line, with the terminal's line ends.
void WriteClipboardLines(std::string_view clipboard, std::ostream& out) {
    constexpr std::string_view kLineEnd = "\r\n";
    while (!clipboard.empty()) {
        const std::size_t end = clipboard.find(kLineEnd);
        WritePrintable(out, clipboard.substr(0, end));
        out << '\n';
        if (end == std::string_view::npos) break;
        clipboard.remove_prefix(end + kLineEnd.size());
    }
}

}  // namespace

void WriteTextReport(const BattleReport& report, std::size_t width, std::ostream& out) {
    out << "==> " << ReplacedUtf8(report.file) << " <==\n";
    WriteSummary(report.records.summary, out);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if (players[slot].InUse())
            WritePlayer(slot, players[slot], report.armyTables[slot], width, out);
    out << "\nWar Belt report\n";
    WriteClipboardLines(report.clipboard, out);
}

}  // namespace skald::cli
