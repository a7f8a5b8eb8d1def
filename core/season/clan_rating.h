// A clan's rating: the mean of its rated members' ratings, mu and sigma alike, so that its
// ordinal (the figure shown) is the mean of their ordinals: the rating of the clan's average
// member, whatever the number of members or of battles they fought together. The clans are
// ranked by it as the players are by theirs.
#pragma once

#include <optional>
#include <vector>

#include "season/standings.h"

namespace skald {

// None when no member of the clan was rated. `players` are the standings' rows (Table()).
std::optional<Rating> ClanRating(const ClanStanding& clan,
                                 const std::vector<PlayerStanding>& players);

// The clans with their rating and rank set, rated clans first by ordinal, highest first, an
// equal ordinal sharing the rank; then the clans without a rating by War Belt score, highest
// first (those without a score last), then by tag.
std::vector<ClanStanding> RankedClans(std::vector<ClanStanding> clans,
                                      const std::vector<PlayerStanding>& players);

}  // namespace skald
