#include "text_report.h"

#include <string>
#include <string_view>

#include "army_table_text.h"
#include "battle/fixed_width_table.h"
#include "battle/summary_fields.h"
#include "read/text_rules.h"
#include "read/utf8_text.h"
#include "read/windows_1252.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

constexpr std::size_t kCaptionWidth = 15;  // "Cam. Restric." and two blanks

// Enough of a UTF-8 text to fill `width` columns and show that it goes on: a character takes
// at most four bytes. A log's text may be megabytes long; no more of it is copied.
std::string_view Beginning(std::string_view utf8, std::size_t width) {
    return utf8.substr(0, 4 * (width + 1));
}

// Enough of a Windows-1252 text, decoded: a byte is one character.
std::string Beginning1252(std::string_view bytes, std::size_t width) {
    return DecodeWindows1252(bytes.substr(0, width + 1));
}

// One line of at most `width` columns; a longer one is cut and ends in "…".
void Line(std::ostream& out, std::string_view utf8, std::size_t width) {
    out << Printable(Shortened(utf8, width)) << '\n';
}

// A caption and its value; a caption with an empty value stands alone.
void Field(std::ostream& out, std::string_view caption, std::string_view value, bool decoded,
           std::size_t width) {
    if (value.empty()) {
        Line(out, caption, width);
        return;
    }
    const std::string line =
        Padded(caption, kCaptionWidth, Align::Left) +
        (decoded ? std::string(Beginning(value, width)) : Beginning1252(value, width));
    Line(out, line, width);
}

void WriteSummary(const BattleSummary& s, std::size_t width, std::ostream& out) {
    for (const SummaryField& field : SummaryFields(s)) {
        // The text of how the battle ended stands under the winners, without a caption.
        if (field.caption.empty() && field.value.empty()) continue;
        Field(out, field.caption, field.value, true, width);
    }
    out << '\n';
    Field(out, "Attackers", s.attackers, false, width);
    Field(out, "Defenders", s.defenders, false, width);
}

void WritePlayer(int slot, const PlayerRecord& player, const ArmyTable& table, std::size_t width,
                 std::ostream& out) {
    std::string heading =
        "Player " + std::to_string(slot + 1) + ": " + Beginning1252(player.name, width);
    if (!player.stance.empty()) heading += ", " + Beginning1252(player.stance, width);
    out << '\n';
    Line(out, heading, width);
    for (const std::string& line : ArmyTableLines(table, width)) out << line << '\n';
}

// The clipboard text, line by line, with the terminal's line ends.
void WriteClipboardLines(std::string_view clipboard, std::size_t width, std::ostream& out) {
    constexpr std::string_view kLineEnd = "\r\n";
    while (!clipboard.empty()) {
        const std::size_t end = clipboard.find(kLineEnd);
        Line(out, Beginning(clipboard.substr(0, end), width), width);
        if (end == std::string_view::npos) break;
        clipboard.remove_prefix(end + kLineEnd.size());
    }
}

}  // namespace

// Every line is held to `width` columns, the army tables by splitting them into blocks and
// the rest by cutting what does not fit.
void WriteTextReport(const BattleReport& report, std::size_t width, std::ostream& out) {
    Line(out, "==> " + ReplacedUtf8(report.file) + " <==", width);
    WriteSummary(report.records.summary, width, out);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if (players[slot].InUse())
            WritePlayer(slot, players[slot], report.armyTables[slot], width, out);
    out << '\n';
    Line(out, "War Belt report", width);
    WriteClipboardLines(report.clipboard, width, out);
}

}  // namespace skald::cli
