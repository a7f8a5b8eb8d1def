// skald-report's --format: BBCode, Markdown and CSV of a log against hand-checked expected
// files, --json as a short form, the options that do not go together, and the line that
// counts the logs of a run over more than one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>

#include "battle/forum_format.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

const std::string kDuel = Fixture("internet_duel.log");
const std::string kSecond = Fixture("internet_second.log");
const std::string kMissing = Fixture("no_such_battle.log");
const std::string kDuelWarning =
    kDuel + ":57: the value of \"Kills This Battle:\" is not a number; 0 is taken\n";

// An expected output whose file names are written as Markdown writes them.
std::string MarkdownGolden(const std::string& name) {
    std::string golden = Golden(name);
    const std::string plain = SKALD_CLI_FIXTURES, escaped = MarkdownInline(plain);
    // The search goes on behind the inserted text. Where nothing in the path needs escaping,
    // `escaped` equals `plain`, and a search from the start would find the same place for ever; a
    // 20-character path found at 5 is next looked for from 25.
    for (std::size_t at = 0; (at = golden.find(plain, at)) != std::string::npos;
         at += escaped.size())
        golden.replace(at, plain.size(), escaped);
    return golden;
}

struct GoldenCase {
    // Given to --format and used as the test's name too, so it must be unique and hold only
    // letters, digits and underscores.
    const char* format;
    std::string expected;
};

class FormatOfALog : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FormatOfALog, MatchesTheExpectedFile) {
    const ReportRun run = RunReport({"--format", GetParam().format, kDuel});
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out, GetParam().expected);
    EXPECT_EQ(run.err, kDuelWarning);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatOfALog,
                         ::testing::Values(GoldenCase{"text", Golden("internet_duel.txt")},
                                           GoldenCase{"bbcode", Golden("internet_duel.bbcode")},
                                           GoldenCase{"markdown",
                                                      MarkdownGolden("internet_duel.md")},
                                           GoldenCase{"csv", Golden("internet_duel.csv")}),
                         [](const auto& info) { return std::string(info.param.format); });

TEST(JsonFormat, IsWhatJsonWrites) {
    const ReportRun json = RunReport({"--json", kDuel, kSecond});
    EXPECT_EQ(RunReport({"--format", "json", kDuel, kSecond}).out, json.out);
    // Asking for JSON both ways is no contradiction; --json beside csv is one, as the bad
    // arguments below show.
    EXPECT_EQ(RunReport({"--json", "--format", "json", kDuel, kSecond}).out, json.out);
}

TEST(CsvFormat, SeveralLogsShareOneHeaderLine) {
    const ReportRun run = RunReport({"--format", "csv", kDuel, kMissing, kSecond});
    EXPECT_EQ(run.status, kExitFileFailure);
    const std::string second = RunReport({"--format", "csv", kSecond}).out;
    // The second log's header is cut off together with its line end: in "a,b\r\n1,2\r\n" the
    // "\r\n" is found at 3 and the text from 5 on is kept. The missing log between the two leaves
    // no trace in the output.
    EXPECT_EQ(run.out, Golden("internet_duel.csv") + second.substr(second.find("\r\n") + 2));
    EXPECT_THAT(run.err, HasSubstr("cannot read " + kMissing));
}

TEST(ForumFormats, SeveralLogsAreSetApartByAnEmptyLine) {
    for (const char* format : {"bbcode", "markdown"}) {
        const ReportRun both = RunReport({"--format", format, kDuel, kSecond});
        EXPECT_EQ(both.out, RunReport({"--format", format, kDuel}).out + "\n" +
                                RunReport({"--format", format, kSecond}).out)
            << format;
    }
}

TEST(BatchDiagnostics, MoreThanOneLogEndsWithTheCountsOnStandardError) {
    const ReportRun run = RunReport({kDuel, kMissing, kSecond});
    // The duel and the second log are read and the missing one failed. The duel is also the one
    // with warnings, so that number is a part of the logs read and not a third group beside them.
    EXPECT_THAT(run.err, EndsWith("\nskald-report: 2 logs read, 1 with warnings, 1 failed\n"));
    // A log named twice is read and counted twice.
    EXPECT_THAT(RunReport({"--json", "--verbose", kSecond, kSecond}).err,
                EndsWith("skald-report: 2 logs read, 0 with warnings, 0 failed\n"));
    // Compared whole, so a run over a single log must not write the line of counts.
    EXPECT_EQ(RunReport({kMissing}).err,
              "skald-report: cannot read " + kMissing + ": No such file or directory\n");
}

struct BadArguments {
    const char* what;
    std::vector<std::string> args;
    std::string err;
};

class FormatArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(FormatArguments, AreBadArguments) {
    const ReportRun run = RunReport(GetParam().args);
    // Status 2 sets a bad argument apart from a file that cannot be read, and the arguments are
    // refused before any report is written.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(GetParam().err));
    EXPECT_THAT(run.err, EndsWith("\nTry 'skald-report --help'.\n"));
    // One line end closes the reason and the other the hint about --help, so the reason has to fit
    // on a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
}

TEST(FormatArguments, TheLastFormatGivenHolds) {
    // Covers both ways to give the value, as the next argument and after an equals sign.
    EXPECT_EQ(RunReport({"--format", "csv", "--format=bbcode", kDuel}).out,
              RunReport({"--format", "bbcode", kDuel}).out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatArguments,
    ::testing::Values(
        BadArguments{"an unknown format", {"--format", "html", kDuel}, "html"},
        BadArguments{"no format", {"--format"}, "--format"},
        BadArguments{"json against csv", {"--json", "--format", "csv", kDuel}, "contradicts"},
        BadArguments{"standings in markdown",
                     {"--standings", "--format", "markdown", kDuel},
                     "text, json or csv"},
        BadArguments{"standings without logs", {"--standings"}, "no battle log given"},
        BadArguments{"unit production as csv",
                     {"--format", "csv", "--unit-prod", Fixture("VIKINGS_UNIT_PROD.txt")},
                     "--unit-prod takes"},
        BadArguments{"unit production standings",
                     {"--standings", "--unit-prod", Fixture("VIKINGS_UNIT_PROD.txt")},
                     "--unit-prod takes"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test's name, so "json against
        // csv" becomes "json_against_csv". Descriptions must still differ after this, as names may
        // not repeat. The cast is needed because std::isalnum is undefined for a negative char.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace skald::cli::test
