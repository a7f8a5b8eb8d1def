/*
 * Builds the HTML of the archive's pages as strings: links, cards, tables, headings and the frame
 * around a page's body. Callers join the pieces into a body, and PageHtml adds the header, the
 * style sheet and the scripts the page asks for. The functions and the embedded CSS and JavaScript
 * depend on each other: class names, data-sort attributes, heading buttons and the filter box's id
 * are written below and looked up above, so both sides have to change together. Plain text is
 * escaped where it enters the markup, while the body and the parameters named ...Html go in as
 * they are.
 */
#include "site/site_html.h"

#include <cstdint>

#include "read/iso_date.h"
#include "site/html_text.h"

namespace skald {

namespace {

// One style sheet for every page: the archive's dark red over parchment, the page centred on
// a wide screen, figures in cards, tables in boxes of their own that scroll sideways on a
// phone rather than the page (their headings then kept to one line, so that none scrolled out
// of view makes the heading row tall above those in view; an army's row captions stay in
// view), charts as wide as the page allows, side by side where two fit, and no navigation
// nor sort arrows when printed.
constexpr std::string_view kStyle = R"(
:root{--ink:#1d1a16;--muted:#6b6256;--paper:#f4efe4;--card:#fff;--red:#8b1a1a;--deep:#5a0d0d;--gold:#f0d8a8;--rule:#e4dccb;--head:#f3ecdd;--stripe:#fbf8f1}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:15px/1.5 "Liberation Sans",Arial,sans-serif;color:var(--ink);background:var(--paper)}
header{background:linear-gradient(120deg,var(--deep),var(--red));color:#fff;padding:.9em max(1.2em,calc(50% - 600px + 1.2em)) 1.1em}
header nav a{color:var(--gold);font-size:.85em;font-weight:bold;letter-spacing:.06em;text-transform:uppercase}
header h1{margin:.15em 0 0;font-size:1.75em;line-height:1.2;overflow-wrap:anywhere}
header p{margin:.25em 0 0;color:var(--gold)}
main{padding:1em 1.2em 2em;max-width:1200px;margin:0 auto}
h2{margin:1.6em 0 .5em;font-size:1.05em;color:var(--deep);text-transform:uppercase;letter-spacing:.06em;border-bottom:2px solid var(--rule);padding-bottom:.25em}
p.note{margin:-.2em 0 .4em;color:var(--muted);font-size:.9em}
a{color:var(--red);font-weight:bold;text-decoration:none}
a:hover,a:focus{text-decoration:underline}
.cards{display:grid;grid-template-columns:repeat(auto-fill,minmax(10em,1fr));gap:.7em;margin:.6em 0 1em}
.card{background:var(--card);border:1px solid var(--rule);border-radius:10px;padding:.6em .9em;box-shadow:0 1px 2px rgba(60,40,20,.08);min-width:0}
.card .label{display:block;font-size:.75em;font-weight:bold;letter-spacing:.07em;text-transform:uppercase;color:var(--muted)}
.card .value{display:block;font-size:1.6em;font-weight:bold;line-height:1.25;overflow-wrap:anywhere}
.card .value.name{font-size:1.05em;line-height:1.35}
.card .note{display:block;font-size:.85em;color:var(--muted)}
.banner{background:var(--card);border:1px solid var(--rule);border-left:6px solid var(--red);border-radius:10px;padding:.8em 1em;margin:.4em 0 1em}
.banner .result{margin:0;font-size:1.35em;font-weight:bold;line-height:1.3}
.banner .players{margin:.2em 0 0}
.banner .facts{margin:.4em 0 0;color:var(--muted)}
.scroll{overflow-x:auto;max-width:100%;background:var(--card);border:1px solid var(--rule);border-radius:10px;margin:.5em 0 1em}
table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}
caption{text-align:left;padding:.5em .7em 0;font-weight:bold}
th,td{padding:.4em .7em;text-align:right;white-space:nowrap;border-bottom:1px solid var(--rule)}
thead th{background:var(--head);font-size:.78em;letter-spacing:.05em;text-transform:uppercase;color:var(--muted);vertical-align:bottom;white-space:normal;min-width:3.5em}
tbody tr:nth-child(even){background:var(--stripe)}
tbody tr:last-child td,tbody tr:last-child th{border-bottom:0}
td.text,th.text{text-align:left}
td.text{white-space:normal;min-width:7em}
td.short{white-space:nowrap;min-width:0}td.list{min-width:16em}
td.rank{color:var(--muted);font-weight:bold}
th button{font:inherit;letter-spacing:inherit;text-transform:inherit;font-weight:bold;background:none;border:0;padding:0;cursor:pointer;color:inherit;text-align:inherit}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
details{margin:.5em 0 1em}
summary{cursor:pointer;color:var(--red);font-weight:bold}
dl.summary{display:grid;grid-template-columns:repeat(auto-fill,minmax(17em,1fr));gap:.2em 1.5em;margin:.4em 0 1em;background:var(--card);border:1px solid var(--rule);border-radius:10px;padding:.7em 1em}
dl.summary div{display:flex;gap:.6em;min-width:0}
dl.summary dt{font-weight:bold;color:var(--muted);flex:0 0 7em}
dl.summary dd{margin:0;overflow-wrap:anywhere}
pre{background:var(--card);border:1px solid var(--rule);border-radius:10px;padding:.7em;overflow-x:auto}
table.army tbody th,table.army thead th:first-child{position:sticky;left:0;background:var(--card)}table.army tbody tr:nth-child(even) th{background:var(--stripe)}table.army thead th:first-child{background:var(--head)}
ul{padding-left:1.3em}
img.unit{display:block;margin:0 auto;image-rendering:auto}
svg.chart{display:block;width:100%;max-width:540px;height:auto;background:var(--card);border:1px solid var(--rule);border-radius:10px;margin:.5em 0}
.charts{display:flex;flex-wrap:wrap;align-items:flex-start;gap:0 .8em}.charts svg.chart{flex:1 1 340px}
svg.chart text{font:15px "Liberation Sans",Arial,sans-serif;fill:var(--ink)}
svg.chart text.count{fill:#fff;font-weight:bold;paint-order:stroke;stroke:rgba(0,0,0,.45);stroke-width:2px}
footer{padding:1em max(1.2em,calc(50% - 600px + 1.2em)) 2em;color:var(--muted);font-size:.85em}
@media (max-width:600px){header{padding:.7em .8em .9em}header h1{font-size:1.4em}main{padding:.6em .6em 1.5em}th,td{padding:.35em .45em}.wide{display:none}pre{font-size:.8em}td.list{white-space:nowrap}footer{padding:1em .8em 2em}
thead th{white-space:nowrap}table.leaderboard thead th,table.battles thead th{white-space:normal}table.battles thead th:not(.text){min-width:6.8em}}
@media print{header nav,th button::after{display:none}header{background:none;color:var(--ink)}header p{color:var(--muted)}
.scroll{overflow:visible}a{color:inherit}.card,.banner,.scroll,svg.chart{box-shadow:none;break-inside:avoid}details>*{display:block}}
)";

// Sorts a table by the column of the heading clicked: by data-sort figures where the cells
// have them, else by text; a second click reverses.
constexpr std::string_view kSortScript = R"(
document.querySelectorAll("table.sortable").forEach(function (table) {
  var heads = table.tHead.rows[0].cells;
  Array.prototype.forEach.call(heads, function (th, column) {
    var button = th.querySelector("button");
    if (!button) return;
    button.addEventListener("click", function () {
      var down = th.getAttribute("aria-sort") !== "descending";
      Array.prototype.forEach.call(heads, function (h) { h.removeAttribute("aria-sort"); });
      th.setAttribute("aria-sort", down ? "descending" : "ascending");
      var body = table.tBodies[0];
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = a.cells[column], y = b.cells[column];
        var fx = x.getAttribute("data-sort"), fy = y.getAttribute("data-sort");
        var order = fx !== null && fy !== null ? Number(fx) - Number(fy)
                                               : x.textContent.localeCompare(y.textContent);
        return down ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    });
  });
});
)";

// Works the filter box: shown once the script runs, it hides the rows of the "filtered"
// tables whose text cells do not hold what is typed, case and accents folded.
constexpr std::string_view kFilterScript = R"(
(function () {
  var box = document.getElementById("filter");
  if (!box) return;
  box.closest("p").hidden = false;
  var spelt = {"\u00e6": "ae", "\u0153": "oe", "\u00f8": "o", "\u00fe": "th", "\u00f0": "d",
               "\u0111": "d", "\u0142": "l", "\u00df": "ss"};
  function fold(text) {
    return text.normalize("NFKD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
               .replace(/[\u00e6\u0153\u00f8\u00fe\u00f0\u0111\u0142\u00df]/g,
                        function (c) { return spelt[c]; });
  }
  var rows = [];
  document.querySelectorAll("table.filtered").forEach(function (table) {
    Array.prototype.forEach.call(table.tBodies[0].rows, function (row) {
      var text = Array.prototype.map.call(row.querySelectorAll("td.text"),
                                          function (cell) { return cell.textContent; });
      rows.push({row: row, text: fold(text.join("\n"))});
    });
  });
  box.addEventListener("input", function () {
    var needle = fold(box.value.trim());
    rows.forEach(function (r) { r.row.hidden = needle !== "" && r.text.indexOf(needle) < 0; });
  });
})();
)";

// The markup of a table's cell, a little over, beside its text: a table's buffer is reserved
// once for all its cells.
constexpr std::size_t kCellBytes = 64;

// The 32-bit FNV-1a hash; the multiplication is meant to wrap. Without the cast to unsigned char,
// a byte from 0x80 up would be sign-extended where char is signed, and the same name would hash
// differently from one platform to another. SiteSlug puts the result into its slugs, so a change
// here changes every slug.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A figure's text as the sort script reads it: a score without its " %".
void PutSortFigure(std::string& html, std::string_view text) {
    // The script passes the attribute to Number(), which gives NaN for "57 %" but 57 for "57". A
    // text that is nothing but " %" is left whole, so that the attribute does not become empty.
    if (text.size() > 2 && text.substr(text.size() - 2) == " %") text.remove_suffix(2);
    AppendHtmlEscaped(html, text);
}

// A date's cell sorts by its day as a number, yyyymmdd, so that the sort script orders the
// days and not the texts.
void PutDateCellStart(std::string& html, std::string_view date) {
    // With the hyphens taken out, 2003-05-17 becomes 20030517, and comparing such numbers compares
    // the days.
    std::string day;
    for (const char c : IsoDate(date))
        if (c != '-') day += c;
    html += "<td class=\"text short\" data-sort=\"";
    // A text that gives no day gets -1, below every real one. It still needs a figure, since the
    // script falls back to comparing texts as soon as one of two cells has none.
    html += day.empty() ? std::string_view("-1") : std::string_view(day);
    html += "\">";
}

// Asked for the headings as well as the cells, so that both get the same alignment. It also
// decides which cells the filter script can search, as that looks at "td.text" alone, and which
// cells go without a data-sort figure.
bool IsTextKind(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Names;
}

// Both arguments are plain text and are escaped here; one escaped beforehand would show its
// entities to the reader.
void PutLink(std::string& html, std::string_view href, std::string_view text) {
    html += "<a href=\"";
    AppendHtmlEscaped(html, href);
    html += "\">";
    AppendHtmlEscaped(html, text);
    html += "</a>";
}

// A cell's text, linked when `link` is not empty.
void PutCellText(std::string& html, std::string_view text, const std::string& link) {
    if (link.empty())
        AppendHtmlEscaped(html, text);
    else
        PutLink(html, link, text);
}

// Writes one whole cell of a standings table. The shown text comes from FieldText, while the sort
// figure is taken separately, so that the cell can show a figure in one form and sort by another.
void PutCell(std::string& html, const StandingsField& field, FieldKind kind,
             const std::string& link) {
    const std::string text = FieldText(field);
    // Names has to be tested first: IsTextKind holds for it too, and would give it the plain text
    // cell without the "list" class.
    html += kind == FieldKind::Names ? "<td class=\"text list\""
            : IsTextKind(kind)       ? "<td class=\"text\""
                                     : "<td";
    if (const std::optional<double> figure = FieldNumber(field); figure && !IsTextKind(kind)) {
        // A missing score or rating sorts below every one, a missing rank after every rank.
        const char* missing = kind == FieldKind::Rank    ? "1e9"
                              : kind == FieldKind::Rated ? "-1e9"
                                                         : "-1";
        html += " data-sort=\"";
        // Takes the last value FieldCsv gives for the field, so it relies on there being at least
        // one.
        html += text.empty() ? std::string(missing) : FieldCsv(field).back();
        html += '"';
    }
    html += ">";
    PutCellText(html, text, link);
    html += "</td>";
}

}  // namespace

std::string LinkHtml(std::string_view href, std::string_view text) {
    std::string html;
    // The tags come to 15 bytes: 9 before the address, 2 after it and 4 at the end. Escaping can
    // make the texts longer, and then the string grows.
    html.reserve(href.size() + text.size() + 16);
    PutLink(html, href, text);
    return html;
}

// Makes a name fit for a file name or an address: up to 40 characters of it, a hyphen and 8 hex
// digits, at most 49 in all. Each run of other characters becomes one underscore, so "A B" and
// "A.B" both start with "A_B"; the hash of the whole name is what tells them apart. An empty name
// gives "-811c9dc5". The characters used are among those IsSiteFile in site_folder.cpp accepts.
std::string SiteSlug(std::string_view name) {
    std::string slug;
    for (const char c : name) {
        // Only the readable part is cut here. The hash below still takes the full name, so two
        // long names with the same first 40 characters get different endings.
        if (slug.size() >= 40) break;
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        // The bytes of a letter outside ASCII all come this way, and the test of the last
        // character joins them into a single underscore.
        if (plain)
            slug += c;
        else if (slug.empty() || slug.back() != '_')
            slug += '_';
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t hash = Fnv1a(name);
    slug += '-';
    // From the highest four bits to the lowest, so leading zeros are kept and the part is 8 digits
    // long for any hash.
    for (int shift = 28; shift >= 0; shift -= 4) slug += kHex[(hash >> shift) & 0xF];
    return slug;
}

// Each row must have a field for every column, since the cells are reached by the column's index.
// The "sortable" and "filtered" classes do nothing by themselves: the page has to set `sortable`
// or `filtered` in its SitePage for the script to be there.
std::string StandingsTableHtml(const StandingsTable& table, const CellLink& linkOf,
                               std::string_view caption, bool filtered) {
    std::string html;
    // An estimate that saves copying while the table grows, not a limit: 10 columns and 99 rows
    // reserve 256 + 10 * 100 * 64 = 64256 bytes.
    html.reserve(256 + table.columns.size() * (table.rows.size() + 1) * kCellBytes);
    html += filtered ? "<div class=\"scroll\"><table class=\"sortable filtered\">"
                     : "<div class=\"scroll\"><table class=\"sortable\">";
    if (!caption.empty()) html += "<caption>" + HtmlEscaped(caption) + "</caption>";
    html += "<thead><tr>";
    for (const StandingsColumn& column : table.columns) {
        html +=
            IsTextKind(column.kind) ? "<th class=\"text\" scope=\"col\">" : "<th scope=\"col\">";
        // The sort script looks for this button and skips a heading without one. A button rather
        // than a bare heading can also be reached and pressed from the keyboard.
        html += "<button type=\"button\">" + HtmlEscaped(column.heading) + "</button></th>";
    }
    html += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        html += "<tr>";
        // `linkOf` may be empty, and then no cell is linked; an empty answer from it leaves just
        // that cell as plain text.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            PutCell(html, table.rows[r][c], table.columns[c].kind, linkOf ? linkOf(r, c) : "");
        html += "</tr>";
    }
    html += "</tbody></table></div>";
    return html;
}

// The counterpart of StandingsTableHtml for cells that are texts already, with the kind of each
// column given by the caller. Every row should have as many texts as there are headings: the cells
// are written by the row's own length, but the sort script reads the cell at the heading's
// position in each row.
std::string TextTableHtml(const std::vector<std::string_view>& headings,
                          const std::vector<std::vector<std::string>>& rows,
                          const std::vector<TextColumn>& kinds, const CellLink& linkOf,
                          std::string_view tableClass) {
    // `kinds` may be shorter than the headings, or empty; the columns past its end are taken as
    // names.
    const auto kindOf = [&](std::size_t c) {
        return c < kinds.size() ? kinds[c] : TextColumn::Name;
    };
    // A text counts twice because a figure's is written twice, once in data-sort and once as the
    // cell's content. The same 64 bytes as above allow for the markup of each cell.
    std::size_t bytes = 256 + headings.size() * kCellBytes;
    for (const std::vector<std::string>& row : rows)
        for (const std::string& text : row) bytes += 2 * text.size() + kCellBytes;
    std::string html;
    html.reserve(bytes);
    html += "<div class=\"scroll\"><table class=\"sortable";
    // Added to "sortable" rather than put in its place, so the table keeps its sorting. It goes in
    // unescaped and so has to be a plain class name, such as "army" or "battles" in the style
    // sheet.
    if (!tableClass.empty()) {
        html += ' ';
        html += tableClass;
    }
    html += "\"><thead><tr>";
    for (std::size_t c = 0; c < headings.size(); ++c) {
        // Figures alone are aligned to the right; dates, short texts and lists have the text
        // heading, which matches the "text" class their cells get below.
        html += kindOf(c) == TextColumn::Figure ? "<th scope=\"col\">"
                                                : "<th class=\"text\" scope=\"col\">";
        html += "<button type=\"button\">";
        AppendHtmlEscaped(html, headings[c]);
        html += "</button></th>";
    }
    html += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            // Each case writes just the opening tag, complete with its closing bracket. The
            // content and the end of the cell are common to all of them and follow the switch, so
            // a new kind must leave its tag in the same state.
            switch (kindOf(c)) {
                case TextColumn::Name:
                    html += "<td class=\"text\">";
                    break;
                case TextColumn::Short:
                    html += "<td class=\"text short\">";
                    break;
                case TextColumn::List:
                    html += "<td class=\"text list\">";
                    break;
                case TextColumn::Date:
                    PutDateCellStart(html, text);
                    break;
                // "62.5 %" sorts as 62.5, and an empty text as -1, below any score from 0 up.
                case TextColumn::Figure:
                    html += "<td data-sort=\"";
                    if (text.empty())
                        html += "-1";
                    else
                        PutSortFigure(html, text);
                    html += "\">";
                    break;
            }
            // The text is shown as given, per cent sign and date format included; just the
            // attribute holds the form made for sorting.
            PutCellText(html, text, linkOf ? linkOf(r, c) : "");
            html += "</td>";
        }
        html += "</tr>";
    }
    html += "</tbody></table></div>";
    return html;
}

// The label is plain text and is escaped here, but the value and the note are markup already, so
// that they can hold a link; a caller with plain text has to escape it first. `name` picks the
// smaller type of "value name", for words that would be too wide at the size of a figure. An empty
// note leaves out its element altogether.
std::string CardHtml(std::string_view label, const std::string& valueHtml, bool name,
                     const std::string& noteHtml) {
    return "<div class=\"card\"><span class=\"label\">" + HtmlEscaped(label) +
           "</span><span class=\"" + std::string(name ? "value name" : "value") + "\">" +
           valueHtml + "</span>" +
           (noteHtml.empty() ? "" : "<span class=\"note\">" + noteHtml + "</span>") + "</div>";
}

// Picks columns by their exact headings, in the order asked for and not the table's. With columns
// Rank, Player, Battles, asking for Battles, Clan, Rank keeps the indexes 2 and 0: a heading the
// table does not have is passed over without a word, so a misspelt one just loses its column.
StandingsTable WithColumns(const StandingsTable& table,
                           const std::vector<std::string_view>& headings) {
    std::vector<std::size_t> kept;
    for (const std::string_view heading : headings)
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].heading == heading) kept.push_back(c);
    StandingsTable chosen;
    // Headings and fields are both copied by way of `kept`, which keeps every field under its own
    // heading. Each row must be as long as the table's columns, as the indexes were found there.
    for (const std::size_t c : kept) chosen.columns.push_back(table.columns[c]);
    chosen.rows.reserve(table.rows.size());
    for (const std::vector<StandingsField>& row : table.rows) {
        std::vector<StandingsField>& fields = chosen.rows.emplace_back();
        fields.reserve(kept.size());
        for (const std::size_t c : kept) fields.push_back(row[c]);
    }
    return chosen;
}

// The filter script finds the input by its id and then unhides the paragraph around it, so both
// the id and the enclosing p element have to stay, with one such box on a page. Where no script
// runs, the box remains hidden instead of being shown without effect.
std::string FilterBoxHtml() {
    return "<p class=\"filter\" hidden><label>Filter by name or clan "
           "<input type=\"search\" id=\"filter\" autocomplete=\"off\"></label></p>";
}

// `level` is the tag's name, such as "h2", and goes in unescaped; `text` is plain text.
std::string HeadingHtml(std::string_view level, std::string_view text) {
    return "<" + std::string(level) + ">" + HtmlEscaped(text) + "</" + std::string(level) + ">";
}

// Title and subtitle are plain text and are escaped here. The body is taken as finished markup, so
// whatever it holds must have been escaped when it was built.
std::string PageHtml(const SitePage& page) {
    // The index names the archive in its heading; every other page leads back to it.
    const std::string nav =
        page.home ? std::string()
                  : "<nav>" + LinkHtml(page.root + "index.html", "Battle archive") + "</nav>";
    const std::string subtitle =
        page.subtitle.empty() ? std::string() : "<p>" + HtmlEscaped(page.subtitle) + "</p>";
    // One buffer for the whole page, as large as it grows: the body is copied once.
    const std::string title = HtmlEscaped(page.title);
    std::string html;
    // The title counts twice, for the title element and the heading, and 512 bytes allow for the
    // fixed markup. Both scripts are counted even when the page leaves them out, which costs a
    // little room but no copying.
    html.reserve(kStyle.size() + kSortScript.size() + kFilterScript.size() + page.body.size() +
                 nav.size() + subtitle.size() + 2 * title.size() + 512);
    html +=
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>";
    html += title;
    html += "</title>\n<style>";
    // Goes in as it is: a browser does not decode entities inside a style element, so escaping
    // would break selectors such as "details>*". The same holds for the scripts.
    html += kStyle;
    html += "</style>\n</head>\n<body>\n<header>";
    html += nav;
    html += "<h1>";
    html += title;
    html += "</h1>";
    html += subtitle;
    html += "</header>\n<main>\n";
    html += page.body;
    html += "\n</main>\n<footer>Written by Skald from the battle logs.</footer>\n";
    // The scripts look up their tables as soon as they run, so they have to come after the body.
    // On a page with both, sorting moves the same row elements that the filter hides, and a hidden
    // row stays hidden wherever it lands.
    if (page.sortable) {
        html += "<script>";
        html += kSortScript;
        html += "</script>\n";
    }
    if (page.filtered) {
        html += "<script>";
        html += kFilterScript;
        html += "</script>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace skald
