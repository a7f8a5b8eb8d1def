/*
 * Writes one army as HTML: a table with a column per unit in use and one for the totals, then a
 * chart of its soldiers' fates. The cell texts come from BuildArmyTable; a list of column numbers
 * chosen once steers the size estimate, the head and every body row, which keeps them aligned.
 */
#include "site/army_html.h"

#include <optional>
#include <vector>

#include "battle/army_table.h"
#include "battle/unit_outcome.h"
#include "read/windows_1252.h"
#include "site/html_text.h"
#include "site/site_html.h"
#include "site/svg_chart.h"

namespace skald {

namespace {

// The cell of the army table's first row: the unit's picture above its name, or its name
// alone when it has none.
void PutUnitNameCell(std::string& html, const std::string& name,
                     const std::optional<std::string>& picture) {
    html += "<th scope=\"col\">";
    if (picture) {
        // The picture's path is relative to the site's root, and the page lies one folder below
        // it. The alt text is empty because the name follows in the same cell.
        html += "<img class=\"unit\" src=\"../";
        AppendHtmlEscaped(html, *picture);
        html += "\" width=\"48\" height=\"48\" alt=\"\">";
    }
    AppendHtmlEscaped(html, name);
    html += "</th>";
}

// `<open>text</close>` with the text escaped.
void PutCell(std::string& html, std::string_view open, std::string_view text,
             std::string_view close) {
    // The open and close parts go in unescaped, so pass only fixed markup there.
    html += open;
    AppendHtmlEscaped(html, text);
    html += close;
}

}  // namespace

std::string ArmyHtml(const Players& players, int slot, UnitPictures& pictures) {
    const PlayerRecord& player = players[slot];
    const ArmyTable table = BuildArmyTable(players, slot, kSiteSeparator);
    std::vector<int> columns;  // the units in use, then the totals
    for (int u = 0; u < kShownUnits; ++u)
        if (player.units[u].InUse()) columns.push_back(u + 1);
    columns.push_back(kTotalsColumn);

    // An estimate to spare reallocations, with 16 bytes a cell for tags and escapes; a low guess
    // costs time, not text.
    std::size_t cellBytes = 0;
    for (int r = kUnitNameRow; r < kArmyRows; ++r)
        for (const int c : columns) cellBytes += table.cells[r][c].size() + 16;
    std::string html;
    html.reserve(512 + cellBytes + columns.size() * 128);
    PutCell(html,
            "<div class=\"scroll\"><table class=\"army\"><thead><tr><th class=\"text\" "
            "scope=\"row\">",
            table.cells[kUnitNameRow][0], "</th>");
    for (const int c : columns) {
        // The totals belong to no unit, so this must come before c - 1 is used as an index into
        // the units.
        if (c == kTotalsColumn) {
            PutCell(html, "<th scope=\"col\">", table.cells[kUnitNameRow][c], "</th>");
            continue;
        }
        const std::string unitType = DecodeWindows1252(player.units[c - 1].unitType);
        PutUnitNameCell(html, unitType, pictures.Of(unitType));
    }
    html += "</tr></thead><tbody>";
    // Starts below the name row, which the head has already written.
    for (int r = kUnitNameRow + 1; r < kArmyRows; ++r) {
        PutCell(html, "<tr><th class=\"text\" scope=\"row\">", table.cells[r][0], "</th>");
        for (const int c : columns) PutCell(html, "<td>", table.cells[r][c], "</td>");
        html += "</tr>";
    }
    html += "</tbody></table></div>";
    const std::string name = DecodeWindows1252(player.name);
    html += FatesChartSvg(UnitOutcomes(player), "Fates of the soldiers of " + name);
    return html;
}

}  // namespace skald
