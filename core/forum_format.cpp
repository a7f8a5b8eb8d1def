/*
 * Renders the War Belt report, the army table and a title as plain text, BBCode or Markdown. Each
 * entry point switches on the format and passes the text through the escaping that suits its
 * place: BBCodeHarmless between tags, BBCodeCodeHarmless inside a code block, MarkdownCell in a
 * table and MarkdownInline in a title. Escaping comes before the markup is added, so the markup
 * written here is not escaped itself. Plain text goes out unescaped.
 */
#include "forum_format.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "fixed_width_table.h"

namespace skald {

namespace {

using Grid = std::vector<std::vector<std::string>>;

// It parts a bracket from the tag name that follows and is not seen by the reader.
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::size_t kMarkdownRuleWidth = 4;  // ":---" or "---:"
// Only the text is lowered, so the prefix must be given in small letters. The cast is needed
// because tolower must not get a negative char, as UTF-8 bytes can be.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Lines end in LF here, not in the CR LF of the report's clipboardText.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Backslashes for what Markdown takes for code, links, emphasis or an escape; character
// references for what begins inline HTML, an entity or strike-through, for the cell border
// and for the asterisk, which some engines still read after a backslash (or inside "**").
std::string MarkdownEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // One pass over the bytes, so the ampersands of references added here are not escaped again.
    // Bytes of longer UTF-8 characters match no case and pass unchanged.
    for (const char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '~':
                out += "&#126;";
                break;
            case '*':
                out += "&#42;";
                break;
            case '|':
                out += "&#124;";
                break;
            case '\\':
            case '`':
            case '_':
            case '[':
            case ']':
                out += '\\';
                [[fallthrough]];
            default:
                out += c;
        }
    }
    return out;
}

std::vector<std::string> ReportLines(const WarBeltReport& report) {
    // The empty lines that close the defenders' block are dropped from this copy; those between
    // blocks stay.
    std::vector<std::string> lines = report.listLines;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string ArmyText(const Grid& rows) {
    return Joined(FixedWidthLines(rows, {Align::Left}));
}

std::string BBCodeRow(const std::vector<std::string>& cells, std::string_view tag) {
    std::string line = "[tr]";
    for (const std::string& cell : cells)
        line += "[" + std::string(tag) + "]" + BBCodeHarmless(cell) + "[/" + std::string(tag) + "]";
    return line + "[/tr]\n";
}

std::string ArmyBBCode(const Grid& rows) {
    std::string text = "[table]\n";
    for (std::size_t row = 0; row < rows.size(); ++row)
        text += BBCodeRow(rows[row], row == kUnitNameRow ? "th" : "td");
    return text + "[/table]\n";
}

// One line of a pipe table, each cell padded to its column's width.
std::string MarkdownRow(const std::vector<std::string>& cells,
                        const std::vector<std::size_t>& widths) {
    std::string line = "|";
    for (std::size_t c = 0; c < cells.size(); ++c)
        line += " " + Padded(cells[c], widths[c], c == 0 ? Align::Left : Align::Right) + " |";
    return line + "\n";
}

// The line under the head: the captions left-aligned, the figures right-aligned.
std::string MarkdownRule(const std::vector<std::size_t>& widths) {
    std::string line = "|";
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // The colon takes one place of the width. Widths start at kMarkdownRuleWidth, so at least
        // 3 dashes are left and the subtraction cannot wrap below 0.
        const std::string dashes(widths[c] - 1, '-');
        line += " " + (c == 0 ? ":" + dashes : dashes + ":") + " |";
    }
    return line + "\n";
}

std::string ArmyMarkdown(Grid rows) {
    // There must be a first row, and no row may have more cells than it, since it sets the number
    // of columns.
    std::vector<std::size_t> widths(rows.front().size(), kMarkdownRuleWidth);
    for (auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Escaped before it is measured, because escaping makes it longer: a single "|"
            // becomes 6 characters.
            row[c] = MarkdownCell(row[c]);
            widths[c] = std::max(widths[c], TextWidth(row[c]));
        }
    std::string text = MarkdownRow(rows.front(), widths) + MarkdownRule(widths);
    for (std::size_t row = 1; row < rows.size(); ++row) text += MarkdownRow(rows[row], widths);
    return text;
}

}  // namespace

std::string WarBeltReportAs(const WarBeltReport& report, ForumFormat format) {
    const std::vector<std::string> lines = ReportLines(report);
    switch (format) {
        case ForumFormat::Text:
            return Joined(lines);
        case ForumFormat::BBCode:
            return "[code]\n" + BBCodeCodeHarmless(Joined(lines)) + "[/code]\n";
        case ForumFormat::Markdown:
            // Every line of the report begins with fixed text, never with a name, so no name
            // can close the fence.
            return "```\n" + Joined(lines) + "```\n";
    }
    return {};
}

std::string ArmyTableAs(const ArmyTable& table, ForumFormat format) {
    switch (format) {
        case ForumFormat::Text:
            return ArmyText(ShownArmyRows(table));
        case ForumFormat::BBCode:
            return ArmyBBCode(ShownArmyRows(table));
        case ForumFormat::Markdown:
            return ArmyMarkdown(ShownArmyRows(table));
    }
    return {};
}

std::string ForumTitle(std::string_view title, ForumFormat format) {
    switch (format) {
        case ForumFormat::Text:
            return std::string(title) + "\n";
        case ForumFormat::BBCode:
            return "[b]" + BBCodeHarmless(title) + "[/b]\n";
        case ForumFormat::Markdown:
            // The asterisks come before the title, so its first character does not begin the line
            // and needs none of MarkdownCell's care for list and heading marks.
            return "**" + MarkdownInline(title) + "**\n";
    }
    return {};
}

std::string BBCodeHarmless(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        out += c;
        if (c == '[') out += kZeroWidthSpace;
    }
    return out;
}

// Inside a code block the closing tag would end the text early, so just a bracket that begins one,
// in small or capital letters, is marked; other brackets stay as they are.
std::string BBCodeCodeHarmless(std::string_view utf8) {
    constexpr std::string_view kClosing = "[/code]";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        out += utf8[i];
        if (utf8[i] == '[' && StartsWithIgnoringCase(utf8.substr(i), kClosing))
            out += kZeroWidthSpace;
    }
    return out;
}

std::string MarkdownCell(std::string_view utf8) {
    std::string out = MarkdownEscaped(utf8);
    if (out.empty()) return out;
    // Checked after escaping, when a leading asterisk is already a reference and needs no case
    // here.
    if (out.front() == '#' || out.front() == '+' || out.front() == '-') return "\\" + out;
    // "1." or "1. x" would begin an ordered list; a figure such as "76.7 %" would not.
    const std::size_t digits = out.find_first_not_of("0123456789");
    // Digits alone give npos and stay as they are, and so does "76.7", with a digit after its
    // point, while "1. Legion" becomes "1\. Legion".
    if (digits > 0 && digits != std::string::npos && out[digits] == '.' &&
        (digits + 1 == out.size() || out[digits + 1] == ' '))
        out.insert(digits, 1, '\\');
    return out;
}

std::string MarkdownInline(std::string_view utf8) {
    return MarkdownEscaped(utf8);
}

}  // namespace skald
