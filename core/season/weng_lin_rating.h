// The Weng-Lin rating (Weng and Lin, "A Bayesian Approximation Method for Online Ranking",
// JMLR 2011), Plackett-Luce model: a player's skill as a normal belief of mean mu and
// deviation sigma, brought up to date after each match from the order the teams finished in.
// The constants and the order of every operation are those of the openskill package's
// defaults, so that a season rated here and there gives the same figures to the last bits
// that floating point leaves.
#pragma once

#include <vector>

namespace skald {

struct WengLinConstants {
    static constexpr double kMu = 25.0;
    static constexpr double kSigma = 25.0 / 3.0;
    static constexpr double kBeta = 25.0 / 6.0;
    static constexpr double kKappa = 0.0001;      // the least share of its variance a sigma keeps
    static constexpr double kTau = 25.0 / 300.0;  // added to every sigma before a match
    static constexpr double kZ = 3.0;             // deviations below mu the ordinal stands
};

struct Rating {
    double mu = WengLinConstants::kMu;
    double sigma = WengLinConstants::kSigma;

    // mu - 3 sigma: a skill the player has with 99.7 % certainty. A new player's is 0, and
    // it rises as battles narrow sigma, so that a lucky first win does not top the table.
    double Ordinal() const { return mu - WengLinConstants::kZ * sigma; }

    bool operator==(const Rating&) const = default;
};

// One team's players, by their ratings before the match.
using RatedTeam = std::vector<Rating>;

// The ratings after one match of `teams` given in the order they finished, the winner first,
// no two teams level: the same teams, the same players in the same places. Each player's
// sigma first grows by tau (sigma^2 + tau^2), as between any two matches. A team without
// players takes no part; fewer than two teams with players change nothing.
std::vector<RatedTeam> RateMatch(const std::vector<RatedTeam>& teams);

}  // namespace skald
