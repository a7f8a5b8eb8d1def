/*
 * Sorts the battles in the constructor and applies them in turn, appending each player's new
 * rating to that player's list of steps. The last step doubles as the current rating, which TeamOf
 * reads back for the next battle, so applying battles out of order would change the results.
 */
#include "season/season_ratings.h"

#include <algorithm>

namespace skald {

SeasonRatings::SeasonRatings(std::vector<SeasonBattle> battles) {
    // A stable sort: battles whose keys are all equal (the same path given twice) keep the
    // order they were given in.
    std::stable_sort(battles.begin(), battles.end(),
                     [](const SeasonBattle& a, const SeasonBattle& b) {
                         return EarlierBattle(a.order, b.order);
                     });
    for (const SeasonBattle& battle : battles) Apply(battle);
}

RatedTeam SeasonRatings::TeamOf(const std::vector<std::string>& names) const {
    RatedTeam team;
    for (const std::string& name : names) team.push_back(Of(name).value_or(Rating{}));
    return team;
}

void SeasonRatings::Apply(const SeasonBattle& battle) {
    const std::vector<std::string>* sides[] = {&battle.teams.winners, &battle.teams.losers};
    // Both teams are rated from their standing before this battle; no step is written until the
    // whole result is known.
    const std::vector<RatedTeam> rated =
        RateMatch({TeamOf(battle.teams.winners), TeamOf(battle.teams.losers)});
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t p = 0; p < sides[t]->size(); ++p)
            steps_[(*sides[t])[p]].push_back({battle.battle, rated[t][p]});
}

std::optional<Rating> SeasonRatings::Of(const std::string& name) const {
    const auto found = steps_.find(name);
    if (found == steps_.end() || found->second.empty()) return std::nullopt;
    return found->second.back().after;
}

const std::vector<RatingStep>& SeasonRatings::StepsOf(const std::string& name) const {
    // One shared empty vector lets an unknown name get a valid reference without adding an entry
    // to the map.
    static const std::vector<RatingStep> kNone;
    const auto found = steps_.find(name);
    return found == steps_.end() ? kNone : found->second;
}

std::optional<Rating> SeasonRatings::After(const std::string& name, std::size_t battle) const {
    for (const RatingStep& step : StepsOf(name))
        if (step.battle == battle) return step.after;
    return std::nullopt;
}

}  // namespace skald
