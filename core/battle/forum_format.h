// The War Belt report and an army table as they are pasted into a forum post: as
// fixed-width text, as BBCode and as Markdown. The window copies these to the clipboard
// ("Copy as text", "Copy as BBCode", "Copy as Markdown"); skald-report prints them.
//
// Every function returns UTF-8 with each line ended by LF. The report keeps its fixed layout
// line for line; only the wrapping around it changes.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "battle/army_table.h"
#include "battle/war_belt_report.h"

namespace skald {

enum class ForumFormat { Text, BBCode, Markdown };

// The report as the War Belt list shows it, heading first, without the empty lines that close
// it: plain lines (Text), one [code] block (BBCode) or one fenced code block (Markdown).
std::string WarBeltReportAs(const WarBeltReport& report, ForumFormat format);

// The army table: the row captions, a column per unit in use and the totals column headed
// "Total", with unit names in full. Text aligns the columns for a fixed-width font; BBCode
// writes a [table] whose first row is of [th] cells; Markdown writes a pipe table with the
// figures right-aligned.
std::string ArmyTableAs(const ArmyTable& table, ForumFormat format);
// The same written to `out`, BBCode and Markdown cell by cell as they go: a long text of a
// cell is not copied whole.
void WriteArmyTableAs(const ArmyTable& table, ForumFormat format, std::ostream& out);

// A line that names what follows (a battle, a player): as it is (Text), in [b] (BBCode) or
// in ** (Markdown).
std::string ForumTitle(std::string_view title, ForumFormat format);

// A text with every "[" followed by a zero-width space, so that no part of it is taken for a
// BBCode tag (a unit's "[/td]" cannot end its cell, "[b]" stays as written) while it reads
// the same. For titles and [table] cells, where forum engines read tags.
std::string BBCodeHarmless(std::string_view utf8);

// A text for the inside of a BBCode [code] block, where forum engines read no tag but the one
// that ends the block: only a "[/code]" (in any letter case) gets the zero-width space, so
// that a name copied out of the block is the name.
std::string BBCodeCodeHarmless(std::string_view utf8);

// A text for Markdown outside a table, shown as it is: "_", "`", "[", "]" and the backslash
// get a backslash; "&", "<", ">", "~", "*" and "|" are written as character references, which
// every engine shows as the character.
std::string MarkdownInline(std::string_view utf8);

// A text for a cell of a Markdown pipe table, shown as it is: escaped as MarkdownInline does,
// and a leading "#", "+" or "-", or digits followed by a point that would begin a list,
// escaped with a backslash too.
std::string MarkdownCell(std::string_view utf8);

}  // namespace skald
