#include "text_report.h"

#include <charconv>
#include <string_view>

#include "army_table_text.h"
#include "battle/fixed_width_table.h"
#include "battle/summary_fields.h"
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

// The report's lines, each made in one line of scratch space and added to the text: nothing
// is made twice, and a long text of the log is cut before it is copied.
class TextLines {
public:
    TextLines(std::size_t width, std::string& out) : width_(width), out_(out) {}

    // One line of at most `width` columns; a longer one is cut and ends in "…".
    void Line(std::string_view utf8) {
        AppendShortenedPrintable(out_, utf8, width_);
        out_ += '\n';
    }

    // A caption and its value; a caption with an empty value stands alone.
    void Field(std::string_view caption, std::string_view value, bool decoded) {
        if (value.empty()) {
            Line(caption);
            return;
        }
        line_.assign(caption);
        const std::size_t used = TextWidth(caption);
        if (used < kCaptionWidth) line_.append(kCaptionWidth - used, ' ');
        AddValue(value, decoded);
        Line(line_);
    }

    void PlayerHeading(int slot, const PlayerRecord& player) {
        line_.assign("Player ");
        char digits[12];
        line_.append(digits, std::to_chars(digits, digits + sizeof digits, slot + 1).ptr);
        line_ += ": ";
        AddValue(player.name, false);
        if (!player.stance.empty()) {
            line_ += ", ";
            AddValue(player.stance, false);
        }
        Line(line_);
    }

    // The clipboard text, line by line, with the terminal's line ends.
    void ClipboardLines(std::string_view clipboard) {
        constexpr std::string_view kLineEnd = "\r\n";
        while (!clipboard.empty()) {
            const std::size_t end = clipboard.find(kLineEnd);
            Line(Beginning(clipboard.substr(0, end), width_));
            if (end == std::string_view::npos) break;
            clipboard.remove_prefix(end + kLineEnd.size());
        }
    }

    std::string& Out() { return out_; }

private:
    // Enough of a value to fill the line: of a Windows-1252 text, a byte is one character.
    void AddValue(std::string_view value, bool decoded) {
        if (decoded)
            line_ += Beginning(value, width_);
        else
            line_ += DecodeWindows1252(value.substr(0, width_ + 1));
    }

    const std::size_t width_;
    std::string& out_;
    std::string line_;
};

void AddSummary(const BattleSummary& s, TextLines& lines) {
    for (const SummaryField& field : SummaryFields(s)) {
        // The text of how the battle ended stands under the winners, without a caption.
        if (field.caption.empty() && field.value.empty()) continue;
        lines.Field(field.caption, field.value, true);
    }
    lines.Out() += '\n';
    lines.Field("Attackers", s.attackers, false);
    lines.Field("Defenders", s.defenders, false);
}

}  // namespace

// Every line is held to `width` columns, the army tables by splitting them into blocks and
// the rest by cutting what does not fit.
void AppendTextReport(const BattleReport& report, std::size_t width, std::string& out) {
    // Room for the summary, the War Belt report and two tables of a few units, which a
    // report of a larger battle grows out of once or twice.
    out.reserve(out.size() + 4096);
    TextLines lines(width, out);
    lines.Line("==> " + ReplacedUtf8(report.file) + " <==");
    AddSummary(report.records.summary, lines);
    const Players& players = *report.records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!players[slot].InUse()) continue;
        out += '\n';
        lines.PlayerHeading(slot, players[slot]);
        AppendArmyTableText(report.armyTables[slot], width, out);
    }
    out += '\n';
    lines.Line("War Belt report");
    lines.ClipboardLines(report.clipboard);
}

void WriteTextReport(const BattleReport& report, std::size_t width, std::ostream& out) {
    std::string text;
    AppendTextReport(report, width, text);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace skald::cli
