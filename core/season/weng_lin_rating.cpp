#include "season/weng_lin_rating.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace skald {

namespace {

using C = WengLinConstants;

// A team as the model sees it: the sums over its players.
struct TeamSums {
    double mu = 0;
    double sigmaSq = 0;
};

TeamSums SumsOf(const RatedTeam& team) {
    TeamSums sums;
    for (const Rating& r : team) {
        sums.mu += r.mu;
        sums.sigmaSq += r.sigma * r.sigma;
    }
    return sums;
}

RatedTeam WithTau(const RatedTeam& team) {
    RatedTeam grown = team;
    for (Rating& r : grown) r.sigma = std::sqrt(r.sigma * r.sigma + C::kTau * C::kTau);
    return grown;
}

// The model over teams that all have players, in finishing order.
std::vector<RatedTeam> PlackettLuce(const std::vector<RatedTeam>& teams) {
    const std::size_t n = teams.size();
    std::vector<TeamSums> sums;
    sums.reserve(n);
    for (const RatedTeam& team : teams) sums.push_back(SumsOf(team));

    double spread = 0;
    for (const TeamSums& s : sums) spread += s.sigmaSq + C::kBeta * C::kBeta;
    const double c = std::sqrt(spread);

    // sumQ[q]: the strengths of the teams that finished at q or later. Teams are never
    // level here, so each place holds one team (openskill's A is 1 throughout).
    std::vector<double> sumQ(n, 0.0);
    for (std::size_t q = 0; q < n; ++q)
        for (std::size_t i = q; i < n; ++i) sumQ[q] += std::exp(sums[i].mu / c);

    std::vector<RatedTeam> rated;
    for (std::size_t i = 0; i < n; ++i) {
        const double strength = std::exp(sums[i].mu / c);
        double omegaSum = 0, deltaSum = 0;
        for (std::size_t q = 0; q <= i; ++q) {
            const double quotient = strength / sumQ[q];
            omegaSum += i == q ? 1 - quotient : -quotient;
            deltaSum += quotient * (1 - quotient);
        }
        const double sigmaSq = sums[i].sigmaSq;
        const double gamma = std::sqrt(sigmaSq) / c;
        const double omega = omegaSum * (sigmaSq / c);
        const double delta = deltaSum * (sigmaSq / (c * c)) * gamma;
        RatedTeam team;
        for (const Rating& r : teams[i]) {
            const double share = r.sigma * r.sigma / sigmaSq;
            team.push_back({r.mu + share * omega,
                            r.sigma * std::sqrt(std::max(1 - share * delta, C::kKappa))});
        }
        rated.push_back(std::move(team));
    }
    return rated;
}

}  // namespace

std::vector<RatedTeam> RateMatch(const std::vector<RatedTeam>& teams) {
    std::vector<RatedTeam> playing;
    for (const RatedTeam& team : teams)
        if (!team.empty()) playing.push_back(WithTau(team));
    if (playing.size() < 2) return teams;
    std::vector<RatedTeam> rated = PlackettLuce(playing);
    std::vector<RatedTeam> result;
    result.reserve(teams.size());
    std::size_t next = 0;
    for (const RatedTeam& team : teams) result.push_back(team.empty() ? team : rated[next++]);
    return result;
}

}  // namespace skald
