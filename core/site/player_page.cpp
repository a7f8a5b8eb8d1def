#include "site/player_page.h"

#include "season/clan_tag.h"
#include "season/standings_table.h"
#include "site/page_cut.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

std::string PlayerPageHtml(const PlayerStanding& player, const Standings& standings,
                           const PageOfLog& pageOf) {
    const std::string& name = player.name;
    std::string body;
    if (const std::string_view clan = ClanOf(name); !clan.empty())
        body += "<p>Clan " + LinkHtml("../" + ClanPagePath(clan), std::string(clan)) + "</p>";
    body += StandingsTableHtml(PlayersTable({player}));
    body += HeadingHtml("h2", "Battles") +
            BattleListHtml(PageBattles(standings.BattlesOf(name)), name, pageOf);
    body +=
        HeadingHtml("h2", "Units across the battles") +
        StandingsTableHtml(UnitsTable(PageUnits(standings.UnitsOfPlayer(name)), UnitOwner::Player));
    return PageHtml({name, "../", body, true});
}

}  // namespace skald
