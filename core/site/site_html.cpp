#include "site/site_html.h"

#include <cstdint>

#include "site/html_text.h"

namespace skald {

namespace {

// One style sheet for every page: the archive's dark red and parchment, tables that scroll
// sideways on a phone rather than squeeze, and no navigation when printed.
constexpr std::string_view kStyle = R"(
:root{--ink:#1d1a16;--paper:#f6f1e7;--red:#880000;--rule:#d8cfbf;--head:#efe6d4}
*{box-sizing:border-box}
body{margin:0;font:15px/1.45 "Liberation Sans",Arial,sans-serif;color:var(--ink);background:var(--paper)}
header{background:var(--red);color:#fff;padding:.6em 1em}
header a{color:#fff}
header h1{margin:.1em 0 0;font-size:1.5em}
main{padding:.5em 1em 2em;max-width:1200px}
h2{margin:1.4em 0 .4em;font-size:1.2em;border-bottom:2px solid var(--red)}
a{color:#7a1f00}
.scroll{overflow-x:auto;max-width:100%}
table{border-collapse:collapse;margin:.4em 0;background:#fff}
th,td{border:1px solid var(--rule);padding:.25em .5em;text-align:right;white-space:nowrap}
th{background:var(--head)}
td.text,th.text{text-align:left}
td.text{white-space:normal;min-width:8em}
th button{font:inherit;font-weight:bold;background:none;border:0;padding:0;cursor:pointer;color:inherit}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
dl.summary{display:grid;grid-template-columns:max-content 1fr;gap:.1em 1em;margin:.4em 0}
dl.summary dt{font-weight:bold}
dl.summary dd{margin:0}
pre{background:#fff;border:1px solid var(--rule);padding:.5em;overflow-x:auto}
img.unit{display:block;margin:0 auto;image-rendering:auto}
svg.chart{width:100%;max-width:640px;height:auto;background:#fff;border:1px solid var(--rule)}
svg.chart text{font:11px "Liberation Sans",Arial,sans-serif;fill:var(--ink)}
footer{padding:1em;color:#6b6256;font-size:.85em}
@media (max-width:600px){body{font-size:14px}main{padding:.5em}}
@media print{header nav,th button::after{display:none}header{background:none;color:var(--ink)}
.scroll{overflow:visible}a{color:inherit;text-decoration:none}}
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

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool IsTextKind(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Names;
}

std::string Cell(const StandingsField& field, FieldKind kind, const std::string& link) {
    const std::string text = FieldText(field);
    std::string td = IsTextKind(kind) ? "<td class=\"text\"" : "<td";
    if (const std::optional<double> figure = FieldNumber(field); figure && !IsTextKind(kind)) {
        // A missing score or rating sorts below every one, a missing rank after every rank.
        const char* missing = kind == FieldKind::Rank    ? "1e9"
                              : kind == FieldKind::Rated ? "-1e9"
                                                         : "-1";
        td +=
            " data-sort=\"" + (text.empty() ? std::string(missing) : FieldCsv(field).back()) + "\"";
    }
    td += ">";
    td += link.empty() ? HtmlEscaped(text) : LinkHtml(link, text);
    return td + "</td>";
}

}  // namespace

std::string LinkHtml(std::string_view href, std::string_view text) {
    return "<a href=\"" + HtmlEscaped(href) + "\">" + HtmlEscaped(text) + "</a>";
}

std::string SiteSlug(std::string_view name) {
    std::string slug;
    for (const char c : name) {
        if (slug.size() >= 40) break;
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (plain)
            slug += c;
        else if (slug.empty() || slug.back() != '_')
            slug += '_';
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t hash = Fnv1a(name);
    slug += '-';
    for (int shift = 28; shift >= 0; shift -= 4) slug += kHex[(hash >> shift) & 0xF];
    return slug;
}

std::string StandingsTableHtml(const StandingsTable& table, const CellLink& linkOf,
                               std::string_view caption, bool filtered) {
    std::string html = filtered ? "<div class=\"scroll\"><table class=\"sortable filtered\">"
                                : "<div class=\"scroll\"><table class=\"sortable\">";
    if (!caption.empty()) html += "<caption>" + HtmlEscaped(caption) + "</caption>";
    html += "<thead><tr>";
    for (const StandingsColumn& column : table.columns) {
        html +=
            IsTextKind(column.kind) ? "<th class=\"text\" scope=\"col\">" : "<th scope=\"col\">";
        html += "<button type=\"button\">" + HtmlEscaped(column.heading) + "</button></th>";
    }
    html += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            html += Cell(table.rows[r][c], table.columns[c].kind, linkOf ? linkOf(r, c) : "");
        html += "</tr>";
    }
    return html + "</tbody></table></div>";
}

std::string TextTableHtml(const std::vector<std::string_view>& headings,
                          const std::vector<std::vector<std::string>>& rows,
                          std::size_t figuresFrom, const CellLink& linkOf) {
    std::string html = "<div class=\"scroll\"><table class=\"sortable\"><thead><tr>";
    for (std::size_t c = 0; c < headings.size(); ++c)
        html += std::string(c < figuresFrom ? "<th class=\"text\" scope=\"col\">"
                                            : "<th scope=\"col\">") +
                "<button type=\"button\">" + HtmlEscaped(headings[c]) + "</button></th>";
    html += "</tr></thead><tbody>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            if (c < figuresFrom)
                html += "<td class=\"text\">";
            else
                html += "<td data-sort=\"" +
                        (text.empty() ? std::string("-1") : HtmlEscaped(text)) + "\">";
            const std::string link = linkOf ? linkOf(r, c) : "";
            html += (link.empty() ? HtmlEscaped(text) : LinkHtml(link, text)) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</tbody></table></div>";
}

std::string FilterBoxHtml() {
    return "<p class=\"filter\" hidden><label>Filter by name or clan "
           "<input type=\"search\" id=\"filter\" autocomplete=\"off\"></label></p>";
}

std::string HeadingHtml(std::string_view level, std::string_view text) {
    return "<" + std::string(level) + ">" + HtmlEscaped(text) + "</" + std::string(level) + ">";
}

std::string PageHtml(const SitePage& page) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        HtmlEscaped(page.title) + "</title>\n<style>" + std::string(kStyle) +
        "</style>\n</head>\n<body>\n<header><nav>" +
        LinkHtml(page.root + "index.html", "Battle archive") + "</nav><h1>" +
        HtmlEscaped(page.title) + "</h1></header>\n<main>\n" + page.body +
        "\n</main>\n<footer>Written by Skald from the battle logs.</footer>\n";
    if (page.sortable) html += "<script>" + std::string(kSortScript) + "</script>\n";
    if (page.filtered) html += "<script>" + std::string(kFilterScript) + "</script>\n";
    return html + "</body>\n</html>\n";
}

}  // namespace skald
