// The Weng-Lin update of one match: the openskill package's figures for a few small matches
// (taken from the package with node), the tau that every sigma gains first, and the cases
// that change nothing.
#include "season/weng_lin_rating.h"

#include <gtest/gtest.h>

namespace skald::test {
namespace {

// Runs RateMatch on small matches and compares the returned teams, place by place, with stored
// figures or with simple inequalities. Teams are listed winner first, and the result keeps the
// order of teams and players, so one pair of indices serves both sides of a comparison. The
// parameterized cases pin exact numbers; the plain tests below them pin the rules those numbers
// follow.
struct MatchCase {
    const char* name;
    std::vector<RatedTeam> before;
    std::vector<RatedTeam> after;  // openskill 5.0.1, rate(before)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatchCase; a failing case is then printed by its name.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class WengLinMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(WengLinMatch, GivesThePackagesFigures) {
    const std::vector<RatedTeam> after = RateMatch(GetParam().before);
    // The sizes are asserted, not expected, because the loops index the stored figures by the
    // result's sizes.
    ASSERT_EQ(after.size(), GetParam().after.size());
    for (std::size_t t = 0; t < after.size(); ++t) {
        ASSERT_EQ(after[t].size(), GetParam().after[t].size());
        for (std::size_t p = 0; p < after[t].size(); ++p) {
            EXPECT_NEAR(after[t][p].mu, GetParam().after[t][p].mu, 1e-12) << t << "," << p;
            EXPECT_NEAR(after[t][p].sigma, GetParam().after[t][p].sigma, 1e-12) << t << "," << p;
        }
    }
}

// In the three-team case the sigma of 1 ends at about 1.0034: tau widens it before the match
// narrows it, and for so sure a player the narrowing is smaller.
INSTANTIATE_TEST_SUITE_P(Matches, WengLinMatch,
                         testing::Values(MatchCase{"one against two",
                                                   {{Rating{}}, {Rating{}, Rating{}}},
                                                   {{{28.70849197619708, 8.244535891006825}},
                                                    {{21.29150802380292, 8.207298168569771},
                                                     {21.29150802380292, 8.207298168569771}}}},
                                         MatchCase{"one against one",
                                                   {{Rating{}}, {Rating{}}},
                                                   {{{27.635389493140497, 8.06590141354368}},
                                                    {{22.364610506859503, 8.06590141354368}}}},
                                         MatchCase{"an upset of a strong player",
                                                   {{{20, 3}}, {{35, 2}}},
                                                   {{{21.170161437185712, 2.9898335030437555}},
                                                    {{34.47942702447482, 1.9994972449252557}}}},
                                         MatchCase{"three teams",
                                                   {{Rating{}}, {{30, 5}, {10, 7}}, {{40, 1}}},
                                                   {{{29.228524886789412, 8.22364777464521}},
                                                    {{30.130572325668783, 4.903187636013844},
                                                     {10.25588694869331, 6.730389136338173}},
                                                    {{39.933434817245306, 1.0033752103647344}}}}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each name once: "one against two" becomes one_against_two. Only
                             // spaces are replaced, so a new case's name must hold no other
                             // punctuation.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(WengLinRating, OrdinalIsMuLessThreeSigmaAndNewPlayersStartAtZero) {
    EXPECT_NEAR(Rating{}.Ordinal(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ((Rating{30, 2}).Ordinal(), 24.0);
}

TEST(WengLinRating, AMatchWithoutTwoTeamsChangesNothing) {
    // Equality is exact here, so not even tau may be added: a sigma of 2 stays 2.
    const std::vector<RatedTeam> alone = {{Rating{}, {30, 2}}};
    EXPECT_EQ(RateMatch(alone), alone);
    // Two entries are not enough: a side without players leaves the other without an opponent.
    const std::vector<RatedTeam> emptySide = {{{30, 2}}, {}};
    EXPECT_EQ(RateMatch(emptySide), emptySide);
}

TEST(WengLinRating, EveryPlayerOfATeamMovesByTheShareOfItsVariance) {
    // With equal mu, only sigma separates the teammates: variances of 64 and 4 give the first
    // about 16 times the second's gain.
    const std::vector<RatedTeam> after = RateMatch({{{25, 8}, {25, 2}}, {Rating{}}});
    // The uncertain player gains more and narrows more than the sure one.
    EXPECT_GT(after[0][0].mu - 25, after[0][1].mu - 25);
    EXPECT_GT(after[0][1].mu, 25);
    EXPECT_LT(after[0][0].sigma, 8);
    EXPECT_LT(after[1][0].mu, 25);
}

}  // namespace
}  // namespace skald::test
