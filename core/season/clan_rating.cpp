/*
 * Averages ratings by looking up each clan member in an index from player name to rating.
 * RankedClans builds one index for all clans and fills in every rating before it sorts and numbers
 * them, since the order depends on the ratings.
 */
#include "season/clan_rating.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace skald {

namespace {

using RatingOfName = std::unordered_map<std::string_view, const Rating*>;

// The index holds views and pointers into `players`, so that vector must stay alive and unchanged
// while it is used.
RatingOfName RatingsOf(const std::vector<PlayerStanding>& players) {
    RatingOfName ratings;
    ratings.reserve(players.size());
    for (const PlayerStanding& p : players)
        if (p.rating) ratings.emplace(p.name, &*p.rating);
    return ratings;
}

// The members are sorted, so the sums run in the same order for the same logs.
std::optional<Rating> MeanRating(const ClanStanding& clan, const RatingOfName& ratings) {
    double mu = 0, sigma = 0;
    int rated = 0;
    for (const std::string& name : clan.members) {
        const auto found = ratings.find(name);
        if (found == ratings.end()) continue;
        mu += found->second->mu;
        sigma += found->second->sigma;
        ++rated;
    }
    if (rated == 0) return std::nullopt;
    // Unrated members do not count in the divisor: mu 20 and 30 beside one unrated member give 25.
    return Rating{mu / rated, sigma / rated};
}

}  // namespace

std::optional<Rating> ClanRating(const ClanStanding& clan,
                                 const std::vector<PlayerStanding>& players) {
    return MeanRating(clan, RatingsOf(players));
}

std::vector<ClanStanding> RankedClans(std::vector<ClanStanding> clans,
                                      const std::vector<PlayerStanding>& players) {
    const RatingOfName ratings = RatingsOf(players);
    for (ClanStanding& clan : clans) {
        clan.rating = MeanRating(clan, ratings);
        clan.rank = 0;
    }
    std::sort(clans.begin(), clans.end(), RanksBefore);
    RankSorted(clans);
    return clans;
}

}  // namespace skald
