// A season's ratings: every rated battle applied in the season's order (EarlierBattle), each
// player starting at the default rating. Gives each player's rating at the end and after
// each of the battles that moved it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "season/battle_order.h"
#include "season/rated_battle.h"
#include "season/weng_lin_rating.h"

namespace skald {

struct SeasonBattle {
    std::size_t battle = 0;  // the caller's number for it, handed back in the steps
    BattleOrder order;
    RatedBattle teams;
};

struct RatingStep {
    std::size_t battle = 0;
    Rating after;
};

class SeasonRatings {
public:
    SeasonRatings() = default;
    // Rates the battles in the season's order, whatever order they are given in.
    explicit SeasonRatings(std::vector<SeasonBattle> battles);

    // The rating after the player's last rated battle; none for a player never rated.
    std::optional<Rating> Of(const std::string& name) const;
    // The player's rating after each of their rated battles, in the season's order.
    const std::vector<RatingStep>& StepsOf(const std::string& name) const;
    // The rating the player had after `battle`; none when that battle was not rated for them.
    std::optional<Rating> After(const std::string& name, std::size_t battle) const;

private:
    void Apply(const SeasonBattle& battle);
    RatedTeam TeamOf(const std::vector<std::string>& names) const;

    std::unordered_map<std::string, std::vector<RatingStep>> steps_;
};

}  // namespace skald
