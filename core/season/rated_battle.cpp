/*
 * Sorts one log's armies into two teams by stance, once the log is known to have a named winner
 * and a calendar date, and returns the winning team first. Armies and names are paired by index,
 * so both lists must share one order.
 */
#include "season/rated_battle.h"

#include <algorithm>

#include "read/iso_date.h"

namespace skald {

namespace {

void AddOnce(std::vector<std::string>& team, const std::string& name) {
    if (std::find(team.begin(), team.end(), name) == team.end()) team.push_back(name);
}

bool Shared(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& name) {
        return std::find(b.begin(), b.end(), name) != b.end();
    });
}

}  // namespace

std::optional<RatedBattle> RatedBattleOf(const LogDigest& log,
                                         const std::vector<std::string>& names) {
    const bool attackersWon = log.victoryFor == "Attackers";
    if (!log.Read() || (!attackersWon && log.victoryFor != "Defenders")) return std::nullopt;
    if (IsoDate(log.date).empty()) return std::nullopt;
    std::vector<std::string> attackers, defenders;
    // Stops at the shorter list, so armies without a matching name are left out.
    for (std::size_t i = 0; i < log.armies.size() && i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (log.armies[i].attacker) AddOnce(attackers, names[i]);
        if (log.armies[i].defender) AddOnce(defenders, names[i]);
    }
    // Tested only once every army is placed, since a later slot can put a name on the second side.
    if (attackers.empty() || defenders.empty() || Shared(attackers, defenders)) return std::nullopt;
    if (attackersWon) return RatedBattle{std::move(attackers), std::move(defenders)};
    return RatedBattle{std::move(defenders), std::move(attackers)};
}

}  // namespace skald
