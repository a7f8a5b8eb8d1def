#include "site/battle_page.h"

#include "battle/summary_fields.h"
#include "battle/war_belt_report.h"
#include "read/text_rules.h"
#include "read/windows_1252.h"
#include "season/clan_tag.h"
#include "season/standings_cells.h"
#include "site/army_html.h"
#include "site/html_text.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

std::string SummaryHtml(const BattleSummary& s, std::string_view path) {
    std::string html = "<dl class=\"summary\">";
    for (const SummaryField& field : SummaryFields(s))
        html += "<dt>" + HtmlEscaped(field.caption.empty() ? "Ended" : field.caption) +
                "</dt><dd>" + HtmlEscaped(field.value) + "</dd>";
    html += "<dt>Attackers</dt><dd>" + HtmlEscaped(DecodeWindows1252(s.attackers)) + "</dd>";
    html += "<dt>Defenders</dt><dd>" + HtmlEscaped(DecodeWindows1252(s.defenders)) + "</dd>";
    return html + "<dt>Log</dt><dd>" + HtmlEscaped(std::string(LogFileName(path))) + "</dd></dl>";
}

// The heading over a player's army: the name, the stance, the clan, linked to their pages.
std::string PlayerHeading(const PlayerRecord& player, const Aliases& aliases) {
    const std::string name = DecodeWindows1252(player.name);
    const std::string& counted = aliases.NameOf(name);
    std::string html = "<h2>" + LinkHtml("../" + PlayerPagePath(counted), name);
    if (!player.stance.empty()) html += ", " + HtmlEscaped(DecodeWindows1252(player.stance));
    if (const std::string_view clan = ClanOf(counted); !clan.empty())
        html += " (" + LinkHtml("../" + ClanPagePath(clan), std::string(clan)) + ")";
    return html + "</h2>";
}

std::string WarningsHtml(const std::vector<ReadWarning>& warnings) {
    if (warnings.empty()) return {};
    std::string html = HeadingHtml("h2", "Read with warnings") + "<ul>";
    for (const ReadWarning& w : warnings)
        html += "<li>" + HtmlEscaped("line " + NumberText(w.line) + ": " + w.message) + "</li>";
    return html + "</ul>";
}

}  // namespace

std::string BattlePageHtml(const BattleRecords& records, std::string_view path,
                           const std::vector<ReadWarning>& warnings, const Aliases& aliases,
                           UnitPictures& pictures) {
    const BattleSummary& s = records.summary;
    std::string body = SummaryHtml(s, path);
    const Players& players = *records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!players[slot].InUse()) continue;
        body += PlayerHeading(players[slot], aliases) + ArmyHtml(players, slot, pictures);
    }
    body += HeadingHtml("h2", "War Belt report") + "<pre>";
    for (const std::string& line : BuildWarBeltReport(players, kSiteSeparator).listLines)
        body += HtmlEscaped(line) + "\n";
    body += "</pre>" + WarningsHtml(warnings);
    const std::string title =
        s.battleName.empty() ? std::string(LogFileName(path)) : DecodeWindows1252(s.battleName);
    return PageHtml({title, "../", body, false, false});
}

}  // namespace skald
