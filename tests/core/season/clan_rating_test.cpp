// A clan's rating as the mean of its rated members', and the clans ranked by it.
#include "season/clan_rating.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

PlayerStanding Player(const std::string& name, std::optional<Rating> rating) {
    PlayerStanding p;
    p.name = name;
    p.rating = rating;
    return p;
}

ClanStanding Clan(const std::string& tag, std::vector<std::string> members, long long worth = 0) {
    ClanStanding c;
    c.name = tag;
    c.members = std::move(members);
    c.sums.cost = 100;
    c.sums.worth = worth;
    c.sums.victoriousWorth = worth;
    return c;
}

const std::vector<PlayerStanding> kPlayers = {
    Player("[A]one", Rating{30, 2}),   // ordinal 24
    Player("[A]two", Rating{20, 4}),   // ordinal 8
    Player("[A]new", std::nullopt),    // never rated: left out of the mean
    Player("[B]solo", Rating{22, 2}),  // ordinal 16, level with clan A
    Player("[C]low", Rating{10, 3}),   // ordinal 1
    Player("[D]none", std::nullopt),
};

TEST(ClanRating, IsTheMeanOfTheRatedMembersOnly) {
    const std::optional<Rating> a = ClanRating(Clan("A", {"[A]new", "[A]one", "[A]two"}), kPlayers);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->mu, 25);
    EXPECT_DOUBLE_EQ(a->sigma, 3);
    EXPECT_DOUBLE_EQ(a->Ordinal(), (24.0 + 8.0) / 2);
    EXPECT_FALSE(ClanRating(Clan("D", {"[D]none"}), kPlayers));
    EXPECT_FALSE(ClanRating(Clan("E", {"[E]unknown"}), kPlayers));
}

TEST(RankedClans, RanksByRatingLevelOrdinalsSharingTheRankUnratedLast) {
    const std::vector<ClanStanding> ranked = RankedClans(
        {Clan("E", {"[E]unknown"}, 90), Clan("C", {"[C]low"}), Clan("D", {"[D]none"}, 40),
         Clan("B", {"[B]solo"}), Clan("A", {"[A]new", "[A]one", "[A]two"})},
        kPlayers);
    std::vector<std::pair<std::string, int>> order;
    for (const ClanStanding& c : ranked) order.emplace_back(c.name, c.rank);
    // A and B level at 16, by tag; then C; then the clans without a rating by War Belt score.
    const std::vector<std::pair<std::string, int>> expected = {
        {"A", 1}, {"B", 1}, {"C", 3}, {"E", 0}, {"D", 0}};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace skald
