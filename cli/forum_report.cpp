#include "forum_report.h"

#include <string>
#include <string_view>

#include "terminal_text.h"
#include "windows_1252.h"

namespace skald::cli {

namespace {

// Each line of `text` made safe for a terminal; the line ends stay.
void WritePrintable(std::string_view text, std::ostream& out) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << Printable(text.substr(0, end)) << '\n';
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string PlayerTitle(int slot, const PlayerRecord& player) {
    std::string title =
        "Player " + std::to_string(slot + 1) + ": " + DecodeWindows1252(player.name);
    if (!player.stance.empty()) title += ", " + DecodeWindows1252(player.stance);
    return title;
}

}  // namespace

void WriteForumReport(const BattleReport& report, ForumFormat format, std::ostream& out) {
    std::string text = ForumTitle(report.file, format);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!players[slot].InUse()) continue;
        text += "\n" + ForumTitle(PlayerTitle(slot, players[slot]), format) + "\n" +
                ArmyTableAs(report.armyTables[slot], format);
    }
    WarBeltReport warBelt;
    warBelt.listLines = report.warBeltList;
    text += "\n" + ForumTitle("War Belt report", format) + "\n" + WarBeltReportAs(warBelt, format);
    WritePrintable(text, out);
}

}  // namespace skald::cli
