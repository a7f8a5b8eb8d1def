#include "site/clan_page.h"

#include "season/standings_table.h"
#include "site/page_cut.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

std::string ClanPageHtml(const ClanStanding& clan, const Standings& standings,
                         const PageOfLog& pageOf) {
    std::string body = "<p>Members: ";
    for (std::size_t i = 0; i < clan.members.size(); ++i)
        body +=
            (i ? ", " : "") + LinkHtml("../" + PlayerPagePath(clan.members[i]), clan.members[i]);
    body += "</p>" + StandingsTableHtml(ClansTable({clan}));
    body += HeadingHtml("h2", "Battles") +
            BattleListHtml(PageBattles(standings.ClanBattlesOf(clan.name)), clan.name, pageOf);
    body += HeadingHtml("h2", "Units across the battles") +
            StandingsTableHtml(
                UnitsTable(PageUnits(standings.UnitsOfClan(clan.name)), UnitOwner::Clan));
    return PageHtml({"Clan " + clan.name, "../", body, true, false});
}

}  // namespace skald
