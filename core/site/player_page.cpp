/*
 * Builds the page of one player from the standings and the meetings of the archive. PlayerPageHtml
 * joins the parts in the order they are shown: cards, the player's standings row, battles, rivals
 * and partners, units. Battles and units pass through the page cut first. Links climb with "../"
 * because the page lies one folder below the top, from where the page paths are counted.
 */
#include "site/player_page.h"

#include <utility>

#include "battle/score_ratio.h"
#include "read/text_rules.h"
#include "season/clan_tag.h"
#include "season/rivals_partners.h"
#include "season/standings_table.h"
#include "site/html_text.h"
#include "site/page_cut.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

std::string Percent(const std::optional<double>& score) {
    return score ? HtmlEscaped(ScoreText(score, kSiteSeparator)) : std::string("&ndash;");
}

// No battles give an empty cell rather than zeros; 5 battles with 3 won and 2 lost give "5 (3 won,
// 2 lost)".
std::string RecordText(int battles, int won, int lost) {
    if (battles == 0) return {};
    return NumberText(battles) + " (" + NumberText(won) + " won, " + NumberText(lost) + " lost)";
}

std::string MetHtml(const std::vector<Acquaintance>& met) {
    // Without acquaintances the whole section goes, heading included.
    if (met.empty()) return {};
    std::vector<std::vector<std::string>> rows;
    rows.reserve(met.size());
    for (const Acquaintance& a : met)
        rows.push_back({a.name, NumberText(a.Met()),
                        RecordText(a.against, a.wonAgainst, a.lostAgainst),
                        RecordText(a.together, a.wonTogether, a.together - a.wonTogether)});
    using enum TextColumn;
    return HeadingHtml("h2", "Rivals and partners") +
           "<p>The players met most: against (on the other side) and beside (on the same "
           "side), with the battles won and lost.</p>" +
           TextTableHtml({"Player", "Battles", "Against", "Beside"}, rows,
                         {Name, Figure, Short, Short}, [&](std::size_t r, std::size_t c) {
                             // Only the first column is linked. Row r belongs to met[r], as the
                             // rows were filled in that order.
                             return c == 0 ? "../" + PlayerPagePath(met[r].name) : std::string();
                         });
}

}  // namespace

std::string StatCardsHtml(const PlayerStanding& player, std::string_view clanHtml) {
    std::string html = "<div class=\"cards\">";
    html += CardHtml("Battles", NumberText(player.battles));
    // No battles means no rate, which also avoids dividing by zero. Starting from 100.0 keeps the
    // fraction: 1 won of 8 is 12.5.
    const std::optional<double> winRate =
        player.battles > 0 ? std::optional<double>(100.0 * player.won / player.battles)
                           : std::nullopt;
    html +=
        CardHtml("Win rate", Percent(winRate), false, HtmlEscaped(NumberText(player.won) + " won"));
    html += CardHtml("War Belt score", Percent(player.sums.WarBeltScore()));
    html += CardHtml("Battle score", Percent(player.sums.BattleScore()));
    // An unrated player gets no rating card, and a rank of 0 leaves the card without its note.
    if (player.rating)
        html += CardHtml(
            "Rating", HtmlEscaped(OrdinalText(*player.rating)), false,
            player.rank > 0 ? HtmlEscaped("rank " + NumberText(player.rank)) : std::string());
    // `clanHtml` is finished markup, here a link, unlike the plain texts above.
    if (!clanHtml.empty()) html += CardHtml("Clan", std::string(clanHtml), true);
    return html + "</div>";
}

std::string OwnUnitsHtml(std::vector<UnitStanding> units, UnitOwner owner) {
    StandingsTable table = UnitsTable(std::move(units), owner);
    // The first column goes from the header and from each row alike, or the fields would stand
    // under the wrong headings. Every row must therefore have at least one field.
    table.columns.erase(table.columns.begin());
    for (std::vector<StandingsField>& row : table.rows) row.erase(row.begin());
    return StandingsTableHtml(table);
}

std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const std::vector<Meeting>& meetings, const PageOfLog& pageOf) {
    const std::string& name = player.name;
    const std::string_view clan = ClanOf(name);
    std::string body = StatCardsHtml(
        player, clan.empty() ? "" : LinkHtml("../" + ClanPagePath(clan), std::string(clan)));
    body += StandingsTableHtml(PlayersTable({player}));
    body += HeadingHtml("h2", "Battles") +
            BattleListHtml(PageBattles(standings.BattlesOf(name)), name, pageOf);
    body += MetHtml(RivalsAndPartnersOf(meetings, name, kMostMet));
    body += HeadingHtml("h2", "Units across the battles") +
            OwnUnitsHtml(PageUnits(standings.UnitsOfPlayer(name)), UnitOwner::Player);
    return PageHtml({name, "../", body, true, false, false, {}});
}

}  // namespace skald
