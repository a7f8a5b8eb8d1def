// Alias files: "Alias = Name" lines, comments and blank lines, chains, cycles and malformed
// lines (each a warning with its line, the rest still applying), and the two encodings.
#include "season/aliases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>

namespace skald {
namespace {

using Entries = std::map<std::string, std::string>;

// One alias text with what it must yield: entries maps an alias to the end of its chain, not to
// the name on its own line, and warnedLines holds line numbers counted from 1, in the order of the
// warnings.
struct AliasCase {
    const char* name;
    std::string text;
    Entries entries;
    std::vector<int> warnedLines;
};

void PrintTo(const AliasCase& c, std::ostream* os) {
    *os << c.name;
}

class AliasParse : public testing::TestWithParam<AliasCase> {};

// Compares the whole map, so an alias that should have been skipped fails the test just as a lost
// one does.
TEST_P(AliasParse, AppliesTheGoodLinesAndWarnsOfTheOthers) {
    std::vector<ReadWarning> warnings;
    const Aliases aliases = Aliases::Parse(GetParam().text, warnings);
    EXPECT_EQ(aliases.Entries(), GetParam().entries);
    std::vector<int> lines;
    // Only the line numbers are compared here; the wording of two messages is checked in the
    // AliasFile test.
    for (const ReadWarning& w : warnings) lines.push_back(w.line);
    EXPECT_EQ(lines, GetParam().warnedLines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AliasParse,
    testing::Values(AliasCase{"CommentsAndBlanks",
                              "# a comment = not an alias\r\n\r\n  \t\r\n  Ulf  =  [Wolf]Ulf \r\n",
                              {{"Ulf", "[Wolf]Ulf"}},
                              {}},
                    AliasCase{"ChainsEndAtTheLastName",
                              "A = B\nB = C\nC = Carl\n",
                              {{"A", "Carl"}, {"B", "Carl"}, {"C", "Carl"}},
                              {}},
                    AliasCase{"CycleAndWhatLeadsIntoItAreSkipped",
                              "Ulf = Ulfr\nUlfr = Ulf\nOld Ulf = Ulf\nSelf = Self\nBo = Bjorn\n",
                              {{"Bo", "Bjorn"}},
                              {1, 2, 3, 4}},
                    AliasCase{"MalformedLines",
                              "no equals sign\n= Bjorn\nBjorn =\nEqual = Signs = Twice\n",
                              {{"Equal", "Signs = Twice"}},
                              {1, 2, 3}},
                    AliasCase{"AnAliasGivenTwiceKeepsTheFirst",
                              "Bo = Bjorn\r\nBo = Bodil\r\n",
                              {{"Bo", "Bjorn"}},
                              {2}},
                    AliasCase{"Utf8WithByteOrderMark",
                              "\xEF\xBB\xBF\xC3\x86thelred = Ethelred\n",
                              {{"\u00c6thelred", "Ethelred"}},
                              {}},
                    AliasCase{"Windows1252WhenNotUtf8",
                              "\xC6thelred = Ethelred\n",
                              {{"\u00c6thelred", "Ethelred"}},
                              {}},
                    // Bytes that would be overlong UTF-8 forms are no UTF-8: "\xC0\xBB" is
                    // an overlong ';', "\xE0\x9F\xBF" an overlong U+07FF.
                    AliasCase{"Windows1252ThatLooksLikeATwoByteOverlongForm",
                              "\xC0\xBBrn = Orn\n",
                              {{"\u00C0\u00BBrn", "Orn"}},
                              {}},
                    AliasCase{"Windows1252ThatLooksLikeAThreeByteOverlongForm",
                              "\xE0\x9F\xBF = Ae\n",
                              {{"\u00E0\u0178\u00BF", "Ae"}},
                              {}}),
    [](const testing::TestParamInfo<AliasCase>& info) { return info.param.name; });

// The lookup is case-sensitive: "asgeir" is no alias here and comes back unchanged.
TEST(Aliases, NameOfFollowsTheAliasOrKeepsTheName) {
    std::vector<ReadWarning> warnings;
    const Aliases aliases = Aliases::Parse("Asgeir = [Wolf]Asgeir\n", warnings);
    EXPECT_EQ(aliases.NameOf("Asgeir"), "[Wolf]Asgeir");
    EXPECT_EQ(aliases.NameOf("asgeir"), "asgeir");
    EXPECT_EQ(aliases.Count(), 1u);
}

// A chain as long as the file allows stands for its last name, each alias followed once;
// once the reader is cancelled, the parse stops with no aliases.
TEST(Aliases, ALongChainEndsAtItsLastNameAndACancelStopsIt) {
    constexpr int kChain = 50000;
    std::string text;
    // Written from the far end, the first line being "N49999 = N50000" and the last "N0 = N1", so
    // N0 has 50000 steps to its last name.
    for (int i = kChain - 1; i >= 0; --i)
        text += "N" + std::to_string(i) + " = N" + std::to_string(i + 1) + "\n";
    std::vector<ReadWarning> warnings;
    const Aliases aliases = Aliases::Parse(text, warnings);
    EXPECT_TRUE(warnings.empty());
    // N50000 is only a target and never an alias, so it adds nothing to the count.
    EXPECT_EQ(aliases.Count(), static_cast<std::size_t>(kChain));
    EXPECT_EQ(aliases.NameOf("N0"), "N" + std::to_string(kChain));
    EXPECT_EQ(aliases.NameOf("N" + std::to_string(kChain - 1)), "N" + std::to_string(kChain));

    // Set before the parse begins, so the result does not depend on timing.
    const std::atomic<bool> cancelled = true;
    EXPECT_EQ(Aliases::Parse(text, warnings, &cancelled).Count(), 0u);
}

TEST(AliasFile, TellsAMissingFileApartAndNamesTheLinesOfItsWarnings) {
    // No alias file is an ordinary state with its own status: the aliases are empty and names stay
    // as they are.
    const AliasFile missing = ReadAliasFile(AliasFileOf(std::string(SKALD_FIXTURES) + "/core"));
    EXPECT_EQ(missing.status, FileStatus::NotFound);
    EXPECT_EQ(missing.aliases.Count(), 0u);

    const AliasFile file = ReadAliasFile(AliasFileOf(std::string(SKALD_FIXTURES) + "/core/clans"));
    ASSERT_TRUE(file.Read());
    EXPECT_EQ(file.aliases.Entries(), (Entries{{"Asgeir", "[Wolf]Asgeir"}}));
    // Asserted rather than expected, because the checks below index up to warnings[2].
    ASSERT_EQ(file.warnings.size(), 3u);
    EXPECT_EQ(file.warnings[0].line, 4);
    // The message quotes the alias and name as its line gives them, so the user can find the line
    // in the file.
    EXPECT_EQ(file.warnings[0].message,
              "\"Ulf\" = \"Ulfr\" leads into a cycle of aliases; it is skipped");
    EXPECT_EQ(file.warnings[2].line, 6);
    EXPECT_EQ(file.warnings[2].message, "not \"Alias = Name\": no \"=\"; the line is skipped");
}

}  // namespace
}  // namespace skald
