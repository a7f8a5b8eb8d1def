#include "forum_report.h"

#include <string>
#include <string_view>

#include "read/utf8_text.h"
#include "read/windows_1252.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

std::string PlayerTitle(int slot, const PlayerRecord& player) {
    std::string title =
        "Player " + std::to_string(slot + 1) + ": " + DecodeWindows1252(player.name);
    if (!player.stance.empty()) title += ", " + DecodeWindows1252(player.stance);
    return title;
}

}  // namespace

// Written piece by piece through the filter: an army table with a long unit name is not
// gathered into one text, nor copied to be made printable.
void WriteForumReport(const BattleReport& report, ForumFormat format, std::ostream& out) {
    PrintableFilter filter(out);
    std::ostream printable(&filter);
    printable << ForumTitle(ReplacedUtf8(report.file), format);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!players[slot].InUse()) continue;
        printable << '\n' << ForumTitle(PlayerTitle(slot, players[slot]), format) << '\n';
        WriteArmyTableAs(report.armyTables[slot], format, printable);
    }
    WarBeltReport warBelt;
    warBelt.listLines = report.warBeltList;
    printable << '\n'
              << ForumTitle("War Belt report", format) << '\n'
              << WarBeltReportAs(warBelt, format);
}

}  // namespace skald::cli
