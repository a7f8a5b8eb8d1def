#include "battle/forum_format.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "battle/fixed_width_table.h"

namespace skald {

namespace {

using Grid = std::vector<std::vector<std::string>>;

constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::size_t kMarkdownRuleWidth = 4;  // ":---" or "---:"
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Backslashes for what Markdown takes for code, links, emphasis or an escape; character
// references for what begins inline HTML, an entity or strike-through, for the cell border
// and for the asterisk, which some engines still read after a backslash (or inside "**").
// Empty for a byte written as it is.
std::string_view MarkdownEscape(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '~':
            return "&#126;";
        case '*':
            return "&#42;";
        case '|':
            return "&#124;";
        case '\\':
            return "\\\\";
        case '`':
            return "\\`";
        case '_':
            return "\\_";
        case '[':
            return "\\[";
        case ']':
            return "\\]";
        default:
            return {};
    }
}

// `utf8` escaped, handed to `put` a piece at a time.
template <typename Put>
void MarkdownEscapedTo(std::string_view utf8, Put put) {
    std::size_t run = 0;  // the start of the bytes not yet handed on
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view escape = MarkdownEscape(utf8[i]);
        if (escape.empty()) continue;
        put(utf8.substr(run, i - run));
        put(escape);
        run = i + 1;
    }
    put(utf8.substr(run));
}

std::string MarkdownEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    MarkdownEscapedTo(utf8, [&](std::string_view piece) { out += piece; });
    return out;
}

// A cell of a pipe table as MarkdownCell writes it, handed to `put` a piece at a time. The
// characters that decide where a backslash of its own goes ("#", "+", "-", digits, the point
// and the blank after it) are never escaped: the text as read decides as the escaped one.
template <typename Put>
void MarkdownCellTo(std::string_view utf8, Put put) {
    if (utf8.empty()) return;
    if (utf8.front() == '#' || utf8.front() == '+' || utf8.front() == '-') {
        put("\\");
        MarkdownEscapedTo(utf8, put);
        return;
    }
    // "1." or "1. x" would begin an ordered list; a figure such as "76.7 %" would not.
    const std::size_t digits = utf8.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string_view::npos && utf8[digits] == '.' &&
        (digits + 1 == utf8.size() || utf8[digits + 1] == ' ')) {
        put(utf8.substr(0, digits));
        put("\\");
        MarkdownEscapedTo(utf8.substr(digits), put);
        return;
    }
    MarkdownEscapedTo(utf8, put);
}

// The columns MarkdownCell(utf8) takes, counted without writing it.
std::size_t MarkdownCellWidth(std::string_view utf8) {
    std::size_t width = 0;
    MarkdownCellTo(utf8, [&](std::string_view piece) { width += TextWidth(piece); });
    return width;
}

// `count` copies of `c`, a block at a time.
void WriteRepeated(std::ostream& out, char c, std::size_t count) {
    const std::string block(std::min<std::size_t>(count, 4096), c);
    for (; count > block.size(); count -= block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.write(block.data(), static_cast<std::streamsize>(count));
}

std::vector<std::string> ReportLines(const WarBeltReport& report) {
    std::vector<std::string> lines = report.listLines;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string ArmyText(const Grid& rows) {
    return Joined(FixedWidthLines(rows, {Align::Left}));
}

// `utf8` with the zero-width space after each "[", handed to `put` a piece at a time.
template <typename Put>
void BBCodeHarmlessTo(std::string_view utf8, Put put) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '[') continue;
        put(utf8.substr(run, i + 1 - run));
        put(kZeroWidthSpace);
        run = i + 1;
    }
    put(utf8.substr(run));
}

// The army table written cell by cell, each cell from the table itself: a unit's name may be
// megabytes long, and is not copied on the way.
void WriteArmyBBCode(const ArmyTable& table, std::ostream& out) {
    const auto put = [&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    };
    const std::vector<int> columns = ShownArmyColumns(table);
    out << "[table]\n";
    for (int row = 0; row < kArmyRows; ++row) {
        const std::string_view tag = row == kUnitNameRow ? "th" : "td";
        out << "[tr]";
        for (const int column : columns) {
            out << '[' << tag << ']';
            BBCodeHarmlessTo(ShownArmyCell(table, row, column), put);
            out << "[/" << tag << ']';
        }
        out << "[/tr]\n";
    }
    out << "[/table]\n";
}

// One line of a pipe table, each cell padded to its column's width.
void WriteMarkdownRow(const ArmyTable& table, int row, const std::vector<int>& columns,
                      const std::vector<std::size_t>& widths, std::ostream& out) {
    const auto put = [&](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    };
    out << '|';
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string_view cell = ShownArmyCell(table, row, columns[c]);
        const std::size_t width = MarkdownCellWidth(cell);
        const std::size_t blanks = widths[c] > width ? widths[c] - width : 0;
        out << ' ';
        if (c != 0) WriteRepeated(out, ' ', blanks);
        MarkdownCellTo(cell, put);
        if (c == 0) WriteRepeated(out, ' ', blanks);
        out << " |";
    }
    out << '\n';
}

// The line under the head: the captions left-aligned, the figures right-aligned.
void WriteMarkdownRule(const std::vector<std::size_t>& widths, std::ostream& out) {
    out << '|';
    for (std::size_t c = 0; c < widths.size(); ++c) {
        out << ' ';
        if (c == 0) out << ':';
        WriteRepeated(out, '-', widths[c] - 1);
        if (c != 0) out << ':';
        out << " |";
    }
    out << '\n';
}

void WriteArmyMarkdown(const ArmyTable& table, std::ostream& out) {
    const std::vector<int> columns = ShownArmyColumns(table);
    std::vector<std::size_t> widths(columns.size(), kMarkdownRuleWidth);
    for (int row = 0; row < kArmyRows; ++row)
        for (std::size_t c = 0; c < columns.size(); ++c)
            widths[c] =
                std::max(widths[c], MarkdownCellWidth(ShownArmyCell(table, row, columns[c])));
    WriteMarkdownRow(table, kUnitNameRow, columns, widths, out);
    WriteMarkdownRule(widths, out);
    for (int row = kUnitNameRow + 1; row < kArmyRows; ++row)
        WriteMarkdownRow(table, row, columns, widths, out);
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

void WriteArmyTableAs(const ArmyTable& table, ForumFormat format, std::ostream& out) {
    switch (format) {
        case ForumFormat::Text:
            out << ArmyText(ShownArmyRows(table));
            break;
        case ForumFormat::BBCode:
            WriteArmyBBCode(table, out);
            break;
        case ForumFormat::Markdown:
            WriteArmyMarkdown(table, out);
            break;
    }
}

std::string ArmyTableAs(const ArmyTable& table, ForumFormat format) {
    std::ostringstream text;
    WriteArmyTableAs(table, format, text);
    return std::move(text).str();
}

std::string ForumTitle(std::string_view title, ForumFormat format) {
    switch (format) {
        case ForumFormat::Text:
            return std::string(title) + "\n";
        case ForumFormat::BBCode:
            return "[b]" + BBCodeHarmless(title) + "[/b]\n";
        case ForumFormat::Markdown:
            return "**" + MarkdownInline(title) + "**\n";
    }
    return {};
}

std::string BBCodeHarmless(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    BBCodeHarmlessTo(utf8, [&](std::string_view piece) { out += piece; });
    return out;
}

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
    std::string out;
    out.reserve(utf8.size());
    MarkdownCellTo(utf8, [&](std::string_view piece) { out += piece; });
    return out;
}

std::string MarkdownInline(std::string_view utf8) {
    return MarkdownEscaped(utf8);
}

}  // namespace skald
