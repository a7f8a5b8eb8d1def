#include "site/player_page.h"

#include "read/text_rules.h"
#include "season/clan_tag.h"
#include "season/rivals_partners.h"
#include "season/standings_table.h"
#include "site/page_cut.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

std::string RecordText(int battles, int won, int lost) {
    if (battles == 0) return {};
    return NumberText(battles) + " (" + NumberText(won) + " won, " + NumberText(lost) + " lost)";
}

std::string MetHtml(const std::vector<Acquaintance>& met) {
    if (met.empty()) return {};
    std::vector<std::vector<std::string>> rows;
    rows.reserve(met.size());
    for (const Acquaintance& a : met)
        rows.push_back({a.name, RecordText(a.against, a.wonAgainst, a.lostAgainst),
                        RecordText(a.together, a.wonTogether, a.together - a.wonTogether),
                        NumberText(a.Met())});
    return HeadingHtml("h2", "Rivals and partners") +
           "<p>The players met most: against (on the other side) and beside (on the same "
           "side), with the battles won and lost.</p>" +
           TextTableHtml({"Player", "Against", "Beside", "Battles"}, rows, 3,
                         [&](std::size_t r, std::size_t c) {
                             return c == 0 ? "../" + PlayerPagePath(met[r].name) : std::string();
                         });
}

}  // namespace

std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const std::vector<Meeting>& meetings, const PageOfLog& pageOf) {
    const std::string& name = player.name;
    std::string body;
    if (const std::string_view clan = ClanOf(name); !clan.empty())
        body += "<p>Clan " + LinkHtml("../" + ClanPagePath(clan), std::string(clan)) + "</p>";
    body += StandingsTableHtml(PlayersTable({player}));
    body += HeadingHtml("h2", "Battles") +
            BattleListHtml(PageBattles(standings.BattlesOf(name)), name, pageOf);
    body += MetHtml(RivalsAndPartnersOf(meetings, name, kMostMet));
    body +=
        HeadingHtml("h2", "Units across the battles") +
        StandingsTableHtml(UnitsTable(PageUnits(standings.UnitsOfPlayer(name)), UnitOwner::Player));
    return PageHtml({name, "../", body, true, false});
}

}  // namespace skald
