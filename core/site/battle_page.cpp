#include "site/battle_page.h"

#include "battle/army_sums.h"
#include "battle/score_ratio.h"
#include "battle/summary_fields.h"
#include "battle/war_belt_report.h"
#include "read/text_rules.h"
#include "read/windows_1252.h"
#include "season/battle_digest.h"
#include "season/clan_tag.h"
#include "season/standings_cells.h"
#include "site/army_html.h"
#include "site/html_text.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

// The details as a compact card: each caption beside its value, as many pairs to a line as
// the page's width holds.
std::string SummaryHtml(const BattleSummary& s, std::string_view path) {
    // A detail the log leaves empty is left out rather than shown as a caption alone.
    const auto pair = [](std::string_view caption, const std::string& value) {
        if (value.empty()) return std::string();
        return "<div><dt>" + HtmlEscaped(caption) + "</dt><dd>" + HtmlEscaped(value) +
               "</dd></div>";
    };
    std::string html = "<dl class=\"summary\">";
    for (const SummaryField& field : SummaryFields(s))
        html += pair(field.caption.empty() ? "Ended" : field.caption, field.value);
    html += pair("Attackers", DecodeWindows1252(s.attackers));
    html += pair("Defenders", DecodeWindows1252(s.defenders));
    return html + pair("Log", std::string(LogFileName(path))) + "</dl>";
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

// One side's players, linked to their pages, and their War Belt score together.
struct SideOfBattle {
    std::string players;  // HTML
    ArmySums sums;
    bool won = false;
};

SideOfBattle SideOf(const BattleRecords& records, std::string_view stance, const Aliases& aliases) {
    SideOfBattle side;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const PlayerRecord& p = (*records.players)[slot];
        if (!p.InUse() || p.stance != stance) continue;
        const std::string name = DecodeWindows1252(p.name);
        side.players += (side.players.empty() ? "" : ", ") +
                        LinkHtml("../" + PlayerPagePath(aliases.NameOf(name)), name);
        side.sums += ArmySums{p.costTotal, p.worthTotal, p.victoriousWorthTotal};
        side.won = side.won || OnWinningSide(records.summary, p);
    }
    return side;
}

std::string SideLine(std::string_view label, const SideOfBattle& side) {
    return "<p class=\"players\"><strong>" + std::string(label) + (side.won ? " (won)" : "") +
           ":</strong> " + (side.players.empty() ? std::string("&ndash;") : side.players) +
           " &middot; War Belt score " +
           HtmlEscaped(side.sums.WarBeltScore() ? ScoreText(side.sums.WarBeltScore(), ".")
                                                : std::string("none")) +
           "</p>";
}

// The outcome first: who won, each side's players and War Belt score, then where, when
// and how long.
std::string BannerHtml(const BattleRecords& records, const Aliases& aliases) {
    const BattleSummary& s = records.summary;
    const std::string winners = DecodeWindows1252(s.victoryFor);
    std::string html =
        "<div class=\"banner\"><p class=\"result\">" +
        HtmlEscaped(winners.empty() ? std::string("No winner told") : "Victory: " + winners) +
        "</p>";
    html += SideLine("Attackers", SideOf(records, "Attacker", aliases));
    html += SideLine("Defenders", SideOf(records, "Defender", aliases));
    std::vector<std::string> facts;
    if (!s.mapName.empty()) facts.push_back("Map " + DecodeWindows1252(s.mapName));
    std::string when = DecodeWindows1252(s.date);
    if (!s.time.empty()) when += (when.empty() ? "" : " ") + DecodeWindows1252(s.time);
    if (!when.empty()) facts.push_back(when);
    if (!s.gameTime.empty()) facts.push_back("lasted " + DecodeWindows1252(s.gameTime));
    std::string line;
    for (const std::string& f : facts) line += (line.empty() ? "" : " \u00b7 ") + f;
    if (!line.empty()) html += "<p class=\"facts\">" + HtmlEscaped(line) + "</p>";
    return html + "</div>";
}

std::string WarningsHtml(const std::vector<ReadWarning>& warnings) {
    if (warnings.empty()) return {};
    std::string html = HeadingHtml("h2", "Read with warnings") + "<ul>";
    for (const ReadWarning& w : warnings)
        html += "<li>" + HtmlEscaped("line " + NumberText(w.line) + ": " + w.message) + "</li>";
    return html + "</ul>";
}

// The bytes of a battle page's body but its armies, and of one unit in its army's table and
// fates chart, a little over.
constexpr std::size_t kBattleBodyBytes = 8192;
constexpr std::size_t kUnitBytes = 2560;

}  // namespace

std::string BattlePageHtml(const BattleRecords& records, std::string_view path,
                           const std::vector<ReadWarning>& warnings, const Aliases& aliases,
                           UnitPictures& pictures) {
    const BattleSummary& s = records.summary;
    const Players& players = *records.players;
    // Room for the whole body at once, a little over: each army's table and chart grow with its
    // units.
    std::size_t units = 0;
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if (players[slot].InUse())
            for (int u = 0; u < kShownUnits; ++u) units += players[slot].units[u].InUse();
    std::string body;
    body.reserve(kBattleBodyBytes + units * kUnitBytes);
    body += BannerHtml(records, aliases);
    body += SummaryHtml(s, path);
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        if (!players[slot].InUse()) continue;
        body += PlayerHeading(players[slot], aliases);
        body += ArmyHtml(players, slot, pictures);
    }
    body += HeadingHtml("h2", "War Belt report") + "<pre>";
    for (const std::string& line : BuildWarBeltReport(players, kSiteSeparator).listLines) {
        AppendHtmlEscaped(body, line);
        body += '\n';
    }
    body += "</pre>";
    body += WarningsHtml(warnings);
    const std::string title =
        s.battleName.empty() ? std::string(LogFileName(path)) : DecodeWindows1252(s.battleName);
    return PageHtml({title, "../", body, false, false, false, {}});
}

}  // namespace skald
