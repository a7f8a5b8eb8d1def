// The pieces every page of a battle archive is made of: the page around its content (one
// style sheet inline, readable on a phone and printable, no remote resource), tables whose
// headings sort their columns in the browser, and links between the pages.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "season/standings_table.h"

namespace skald {

// The decimal separator of the site's scores: the site reads the same in every locale.
inline constexpr std::string_view kSiteSeparator = ".";

struct SitePage {
    std::string title;      // UTF-8
    std::string root;       // the way from the page to the site's top folder: "" or "../"
    std::string body;       // HTML
    bool sortable = false;  // the page has tables that sort (and so the small sort script)
    // The page has a filter box (FilterBoxHtml) over its tables of class "filtered", and the
    // small script that works it; without scripts the box stays hidden and every row shown.
    bool filtered = false;
    bool home = false;     // the index, which has no link to itself
    std::string subtitle;  // UTF-8, under the heading (the season's span); none when empty
};

// A figure in a card of the page's row of cards ("Battles" over "12"); `valueHtml` and
// `noteHtml` are HTML already; a name (a battle's, a clan's) is set smaller than a number.
std::string CardHtml(std::string_view label, const std::string& valueHtml, bool name = false,
                     const std::string& noteHtml = "");

// The whole page as HTML.
std::string PageHtml(const SitePage& page);

// A table of `table`'s rows; a heading click sorts by its column (numbers by their figure).
// `linkOf(row, column)` gives the link of a cell, none when empty.
using CellLink = std::function<std::string(std::size_t row, std::size_t column)>;
std::string StandingsTableHtml(const StandingsTable& table, const CellLink& linkOf = {},
                               std::string_view caption = "", bool filtered = false);

// `table` with the columns headed as `headings` say, in that order; the others left out.
StandingsTable WithColumns(const StandingsTable& table,
                           const std::vector<std::string_view>& headings);

// The filter box of a page: the rows of its "filtered" tables whose texts (names, tags,
// members) hold what is typed stay, case and accents folded.
std::string FilterBoxHtml();

// How a column of a table of texts is set and sorted: a name (wrapped when long), a short
// text kept on one line (a time, a side, a file name), a list of names (given room to wrap
// into few lines), a battle's date ("dd/mm/yy", kept on one line and sorted by the day it
// names, a text that names none below every day), or a figure (right-aligned, sorted by its
// number, an empty cell below every figure). The others sort by their text.
enum class TextColumn { Name, Short, List, Date, Figure };

// A table of texts under `headings`, each column of its kind in `kinds` (a name past its
// end); `tableClass`, when not empty, is added to the table's classes.
std::string TextTableHtml(const std::vector<std::string_view>& headings,
                          const std::vector<std::vector<std::string>>& rows,
                          const std::vector<TextColumn>& kinds, const CellLink& linkOf,
                          std::string_view tableClass = "");

// A heading of `level` ("h2") with `text` escaped.
std::string HeadingHtml(std::string_view level, std::string_view text);

// A link: the text escaped, the address as given (the site's own, already safe).
std::string LinkHtml(std::string_view href, std::string_view text);

// The name of a page or picture of the site for a name: its letters and digits kept (others
// become "_", at most 40), then "-" and 8 hexadecimal digits of a hash of the whole name, so
// that two names never share a page and any name makes a safe file name.
std::string SiteSlug(std::string_view name);

}  // namespace skald
