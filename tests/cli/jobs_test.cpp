// --jobs: logs read on several threads give the very bytes one thread writes, in every
// format, with the failures, warnings and counts told in the same order; pipes and standard
// input among them are read in the order given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_report.h"

namespace skald::cli::test {
namespace {

// Logs of every kind, over and again: with warnings, without, missing, and standard input.
std::vector<std::string> ManyLogs() {
    const std::vector<std::string> kinds = {
        Fixture("internet_duel.log"),  Fixture("internet_second.log"),
        Fixture("no_such_battle.log"), Fixture("internet_sixteen.log"),
        Fixture("internet_names.log"), Fixture("internet_every_field.log"),
    };
    std::vector<std::string> logs;
    for (int round = 0; round < 6; ++round) logs.insert(logs.end(), kinds.begin(), kinds.end());
    logs.insert(logs.begin() + 9, "-");
    return logs;
}

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& logs) {
    options.insert(options.end(), logs.begin(), logs.end());
    return options;
}

TEST(Jobs, SeveralThreadsWriteWhatOneWritesInEveryFormat) {
    const std::vector<std::string> logs = ManyLogs();
    const std::string standardInput = FileText(Fixture("internet_duel.log"));
    for (const char* format : {"text", "bbcode", "markdown", "json", "csv"}) {
        const ReportRun one =
            RunReport(With({"--format", format, "--jobs", "1"}, logs), standardInput);
        ASSERT_EQ(one.status, kExitFileFailure) << format;
        ASSERT_GT(one.out.size(), 10000u) << format;
        for (const char* jobs : {"2", "4", "13"}) {
            const ReportRun many =
                RunReport(With({"--format", format, "--jobs", jobs}, logs), standardInput);
            EXPECT_EQ(many.status, one.status) << format << ", --jobs " << jobs;
            EXPECT_TRUE(many.out == one.out) << format << ", --jobs " << jobs;
            EXPECT_EQ(many.err, one.err) << format << ", --jobs " << jobs;
        }
        // Without --jobs: one thread per processor the program may run on.
        EXPECT_TRUE(RunReport(With({"--format", format}, logs), standardInput).out == one.out);
    }
}

TEST(Jobs, TheStandingsAreTheSameOnOneThreadAndOnMany) {
    const std::vector<std::string> logs = ManyLogs();
    for (const char* format : {"text", "json", "csv"}) {
        const ReportRun one =
            RunReport(With({"--standings", "--format", format, "--jobs", "1"}, logs),
                      FileText(Fixture("internet_second.log")));
        const ReportRun many =
            RunReport(With({"--standings", "--format", format, "--jobs", "5"}, logs),
                      FileText(Fixture("internet_second.log")));
        EXPECT_EQ(many.status, one.status) << format;
        EXPECT_EQ(many.out, one.out) << format;
        EXPECT_EQ(many.err, one.err) << format;
    }
}

TEST(Jobs, StandardInputNamedTwiceIsReadOnceInTheOrderGiven) {
    const std::string duel = Fixture("internet_duel.log");
    const std::vector<std::string> logs = {duel, "-", duel, "-", duel};
    const ReportRun one = RunReport(With({"--jobs", "1"}, logs), FileText(duel));
    const ReportRun many = RunReport(With({"--jobs", "4"}, logs), FileText(duel));
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
    // The second "-" finds standard input at its end: an empty log, reported as one.
    EXPECT_NE(one.out.find("==> - <=="), std::string::npos);
}

TEST(Jobs, TakesANumberOfLogsAndOnlyWhereLogsAreRead) {
    for (const char* bad : {"0", "-3", "many", "", "1025"}) {
        const ReportRun run = RunReport({"--jobs", bad, Fixture("internet_duel.log")});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("--jobs"), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunReport({"--jobs", "2", "--unit-prod", Fixture("VIKINGS_UNIT_PROD.txt")}).status,
              2);
    EXPECT_EQ(RunReport({"--jobs=3", Fixture("internet_duel.log")}).status, kExitSuccess);
}

}  // namespace
}  // namespace skald::cli::test
