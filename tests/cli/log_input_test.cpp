// Logs named on the command line that are not regular files: "-" for standard input, and the
// pipes and devices a user names; folders still give regular files only.
#include "log_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "run_report.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace skald::cli::test {
namespace {

using ::testing::HasSubstr;

const std::string kDuel = Fixture("internet_duel.log");
const std::string kSecond = Fixture("internet_second.log");

// The report of `path` as if it were named `name`.
std::string Renamed(std::string report, const std::string& path, const std::string& name) {
    // The search starts over from the front after each replacement, so the loop ends only if
    // `name` does not itself contain `path`. Both names used below, "-" and the pipe's path, keep
    // to that.
    for (std::size_t at; (at = report.find(path)) != std::string::npos;)
        report.replace(at, path.size(), name);
    return report;
}

TEST(StandardInput, IsReadForADashInEveryFormat) {
    for (const std::string format : {"text", "json", "csv", "bbcode"}) {
        const ReportRun run = RunReport({"--format", format, "-"}, FileText(kDuel));
        EXPECT_EQ(run.status, kExitSuccess) << format;
        EXPECT_EQ(run.out, Renamed(RunReport({"--format", format, kDuel}).out, kDuel, "-"))
            << format;
        EXPECT_EQ(run.err,
                  "-:57: the value of \"Kills This Battle:\" is not a number; 0 is taken\n");
    }
}

TEST(StandardInput, StandsBesideFilesAndCountsInTheStandings) {
    const ReportRun run = RunReport({kDuel, "-"}, FileText(kSecond));
    EXPECT_EQ(run.out, RunReport({kDuel}).out + Renamed(RunReport({kSecond}).out, kSecond, "-"));

    // Compared without Renamed: the standings must come out the same whether the second log is
    // named by its path or by a dash.
    const ReportRun standings =
        RunReport({"--standings", "--format", "csv", kDuel, "-"}, FileText(kSecond));
    EXPECT_EQ(standings.status, kExitSuccess);
    EXPECT_EQ(standings.out, RunReport({"--standings", "--format", "csv", kDuel, kSecond}).out);
    EXPECT_THAT(standings.err, HasSubstr("2 logs read"));
}

// A second "-" finds standard input at its end: nothing there is a battle log.
TEST(StandardInput, ReadTwiceFindsNoLogTheSecondTime) {
    // Both dashes share one stream and the first drains it. The second is then a failed log that
    // adds nothing to standard output, so the output equals that of a single dash.
    const ReportRun run = RunReport({"--json", "-", "-"}, FileText(kDuel));
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_THAT(run.err, HasSubstr("skald-report: -: not a battle log\n"));
    EXPECT_EQ(run.out, RunReport({"--json", "-"}, FileText(kDuel)).out);
}

TEST(StandardInput, LargerThanALogCanBeIsRefused) {
    // 16 << 20 is 16,777,216 bytes. Input that passes 16 MiB by a single byte is already refused
    // whole, with no partial report.
    const ReportRun run = RunReport({"-"}, std::string((16 << 20) + 1, 'x'));
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_THAT(run.err, HasSubstr("skald-report: cannot read -: "));
    EXPECT_EQ(run.out, "");
}

#ifndef _WIN32

class NamedPipe : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time from sharing a
        // pipe or removing each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("skald_pipe_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        pipe_ = (folder_ / "internet_pipe.log").string();
        // A fatal failure here keeps the test body from running. Without the pipe, the writer
        // thread would create a regular file of that name and the test would no longer read a
        // pipe.
        ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    std::string pipe_;
};

TEST_F(NamedPipe, NamedOnTheCommandLineIsReadToItsEnd) {
    // Opening a pipe for writing blocks until a reader opens it, hence the separate thread. The
    // temporary stream closes at the end of its statement, which gives the reader its end of file.
    std::thread writer([&] { std::ofstream(pipe_, std::ios::binary) << FileText(kDuel); });
    const ReportRun run = RunReport({"--json", pipe_});
    // Joined before the thread goes out of scope, since destroying a joinable std::thread ends the
    // program.
    writer.join();
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out, Renamed(RunReport({"--json", kDuel}).out, kDuel, pipe_));
}

// Nobody writes to the pipe: a folder's listing must not wait on it, only tell it apart.
TEST_F(NamedPipe, InAFolderOfTheStandingsIsToldAndNotWaitedFor) {
    // A readable log beside the pipe: the run fails for the pipe, yet the standings still list the
    // duel's Asgeir.
    std::filesystem::copy_file(kDuel, folder_ / "internet_duel.log");
    const ReportRun run = RunReport({"--standings", folder_.string()});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_THAT(run.err, HasSubstr("cannot read " + pipe_ + ": It is not a regular file"));
    EXPECT_THAT(run.out, HasSubstr("Asgeir"));
}

TEST(CharacterDevice, NamedOnTheCommandLineIsRead) {
    EXPECT_TRUE(IsStreamInput("/dev/null"));
    const FileBytes empty = ReadLogInput("/dev/null", std::cin);
    EXPECT_EQ(empty.status, FileStatus::Read);
    EXPECT_EQ(empty.bytes, "");
    // Endless: read up to the limit and refused, never for ever.
    EXPECT_EQ(ReadLogInput("/dev/zero", std::cin).status, FileStatus::TooLarge);
}

#endif

TEST(LogInput, RegularFilesAndWhatIsMissingReadAsBefore) {
    EXPECT_FALSE(IsStreamInput(kDuel));
    EXPECT_EQ(ReadLogInput(kDuel, std::cin).bytes, FileText(kDuel));
    EXPECT_EQ(ReadLogInput(Fixture("no_such.log"), std::cin).status, FileStatus::NotFound);
    // A folder exists, so it is CannotRead with its own reason and not NotFound.
    const FileBytes folder = ReadLogInput(SKALD_CLI_FIXTURES, std::cin);
    EXPECT_EQ(folder.status, FileStatus::CannotRead);
    EXPECT_EQ(folder.reason, "It is a folder");
}

}  // namespace
}  // namespace skald::cli::test
