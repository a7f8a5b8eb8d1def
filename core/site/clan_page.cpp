/*
 * Builds the HTML of one clan's page by joining stat cards, a members table, a battle list and a
 * unit table into one body for PageHtml. The shorter overload picks the members out of the
 * standings' table and passes them to the longer one, which does all the rendering.
 */
#include "site/clan_page.h"

#include <algorithm>

#include "season/standings_table.h"
#include "site/page_cut.h"
#include "site/page_paths.h"
#include "site/player_page.h"
#include "site/site_html.h"

namespace skald {

std::string ClanPageHtml(const ClanStanding& clan, const Standings& standings,
                         const PageOfLog& pageOf) {
    std::vector<PlayerStanding> members;
    // The binary search needs clan.members sorted ascending; in any other order members could be
    // missed without an error. Walking the table rather than the names keeps its row order.
    for (const PlayerStanding& p : standings.Table())
        if (std::binary_search(clan.members.begin(), clan.members.end(), p.name))
            members.push_back(p);
    return ClanPageHtml(clan, members, standings, pageOf);
}

std::string ClanPageHtml(const ClanStanding& clan, const std::vector<PlayerStanding>& members,
                         const Standings& standings, const PageOfLog& pageOf) {
    std::string body = StatCardsHtml(clan);
    // The members as a leaderboard of their own, in the standings' order (by rating).
    body += HeadingHtml("h2", "Members");
    // The scores beside the rating, so that a phone shows them without scrolling.
    body += StandingsTableHtml(
        WithColumns(PlayersTable(members),
                    {"Rank", "Player", "Rating", "War Belt score", "Battle score", "Battles", "Won",
                     "Attacker", "Defender", "Cost", "Worth", "Vict. worth"}),
        [&](std::size_t r, std::size_t c) {
            // Column 1 is "Player" in the list above. "../" climbs out of the clans' folder, and
            // members[r] must match table row r.
            return c == 1 ? "../" + PlayerPagePath(members[r].name) : std::string();
        });
    body += HeadingHtml("h2", "Battles") +
            BattleListHtml(PageBattles(standings.ClanBattlesOf(clan.name)), clan.name, pageOf);
    body += HeadingHtml("h2", "Units across the battles") +
            OwnUnitsHtml(PageUnits(standings.UnitsOfClan(clan.name)), UnitOwner::Clan);
    return PageHtml({"Clan " + clan.name, "../", body, true, false, false, {}});
}

}  // namespace skald
