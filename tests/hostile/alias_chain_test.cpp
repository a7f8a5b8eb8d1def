// A hostile alias file: aliases chained end to end, up to the size the reader takes. Each
// alias's chain is followed once, so the work grows with the number of aliases, not with its
// square (a file of under a megabyte once took minutes, and the 16 MB a file may hold, days).
// The work is counted as the allocations the parse makes, the same on every machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failing_new.h"
#include "season/aliases.h"

namespace skald::test {
namespace {

std::string Chain(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "[Clan]Name" + std::to_string(i) + " = [Clan]Name" + std::to_string(i + 1) + "\n";
    return text;
}

TEST(AliasChain, EachAliasIsFollowedOnce) {
    // A few steps per alias are its own entries; following every chain to its end anew would
    // take about half the chain's length per alias.
    constexpr long long kMostPerAlias = 40;
    for (const int count : {300, 3000}) {
        const std::string text = Chain(count);
        std::vector<ReadWarning> warnings;
        const NewCount calls;
        const Aliases aliases = Aliases::Parse(text, warnings);
        const long long made = calls.Calls();
        EXPECT_EQ(aliases.NameOf("[Clan]Name0"), "[Clan]Name" + std::to_string(count));
        EXPECT_LE(made, kMostPerAlias * count) << count << " aliases";
    }
}

}  // namespace
}  // namespace skald::test
