// Memory that runs out during a read: the read of that log ends with a reason, the busy
// pointer is given back, and whatever reads the next log reads it as usual.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "failing_new.h"
#include "follow_command.h"
#include "read/battle_records.h"
#include "record_text.h"
#include "report_options.h"
#include "report_run.h"
#include "season/standings.h"
#include "test_files.h"

namespace skald::test {
namespace {

// Each test reads a log whose battle name has been blown up to 4 MiB while a guard object makes a
// large allocation fail, then looks at what the caller is told and whether reading goes on. The
// fixture writes that log beside the ordinary small one, and the guard's scope decides which calls
// run short of memory. The same scheme is applied to a direct read, the standings, the reports,
// the site and the follow. This constant is both the name's length and the size given to the
// guard, so the two stay in step.
constexpr std::size_t kLargeName = std::size_t{4} << 20;

// Begin and end move one balance, so a missing end leaves 1 and a doubled end leaves -1; a plain
// flag would hide the second.
class BusyCounter : public CoreHost {
public:
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    int busy = 0;
};

class OutOfMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and a random number keep runs that overlap from deleting each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("skald-memory-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                   std::to_string(std::random_device{}()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::string log = ReadAll(HostileFixture("small_battle.log"));
        // 26 is the length of the replaced text, so only the name changes. If the fixture loses
        // that text, find gives npos and replace throws, which fails the test in its setup.
        log.replace(log.find("Test of the hostile reader"), 26, std::string(kLargeName, 'x'));
        large_ = (folder_ / "internet_large.log").string();
        WriteAll(large_, log);
        small_ = HostileFixture("small_battle.log").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The file's bytes may be allocated; the copy of its long name may not.
    static FailingLargeAllocations NameCannotBeCopied() {
        // The guard is built directly in the caller's variable. It must be bound to a name there,
        // since a discarded temporary would end before the read starts.
        return FailingLargeAllocations(kLargeName, 1);
    }

    std::filesystem::path folder_;
    std::string large_, small_;
};

TEST_F(OutOfMemoryTest, TheReadEndsWithItsReasonAndTheNextReadWorks) {
    BattleRecords records;
    BusyCounter host;
    {
        const auto failing = NameCannotBeCopied();
        const BattleLogRead read = ReadBattleLog(large_, records, host);
        // Exactly one refusal shows that the read really met the failure; with none, the checks
        // below would be about some other error.
        EXPECT_EQ(FailingLargeAllocations::Refused(), 1);
        EXPECT_EQ(read.status, FileStatus::CannotRead);
        EXPECT_EQ(read.reason, kOutOfMemoryReason);
        EXPECT_TRUE(read.warnings.empty());
        EXPECT_EQ(host.busy, 0) << "the busy pointer outlived the read";
    }
    // The same records and host are used again on purpose: the failed read must leave nothing in
    // them that spoils this one.
    const BattleLogRead read = ReadBattleLog(large_, records, host);
    EXPECT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(records.summary.battleName.size(), kLargeName);
}

TEST_F(OutOfMemoryTest, StandingsCountTheLogAsFailedWithTheReason) {
    Standings standings;
    {
        const auto failing = NameCannotBeCopied();
        standings.AddLogFile(large_);
    }
    standings.AddLogFile(small_);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(standings.Logs().size(), 2u);
    EXPECT_EQ(standings.Logs()[0].outcome, LogOutcome::Failed);
    EXPECT_EQ(standings.Logs()[0].reason, kOutOfMemoryReason);
    EXPECT_EQ(standings.Logs()[1].outcome, LogOutcome::Read);
    EXPECT_EQ(standings.Counts().failed, 1);
    EXPECT_EQ(standings.Counts().read, 1);
}

TEST_F(OutOfMemoryTest, SkaldReportTellsTheLogAndReadsTheOthers) {
    for (const char* format : {"text", "json", "csv"}) {
        // The large log stands first, so the small one is read after the failure.
        const std::vector<std::string> args{"skald-report", "--format", format, large_, small_};
        std::vector<const char*> argv;
        // The pointers refer into args, which must stay unchanged until the parse is done.
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        const cli::CommandLine line =
            cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        ASSERT_FALSE(line.exitCode);
        int status;
        {
            const auto failing = NameCannotBeCopied();
            status = cli::RunReport(line.options, out, err);
        }
        EXPECT_EQ(status, cli::kExitFileFailure) << format;
        EXPECT_NE(err.str().find("cannot read " + large_ + ": " + std::string(kOutOfMemoryReason)),
                  std::string::npos)
            << err.str();
        EXPECT_NE(out.str().find("Ulf"), std::string::npos) << format << ": " << out.str();
        // The large log holds "Ulf" too, so the check above cannot tell the logs apart; a run of
        // x's would betray output from the failed one.
        EXPECT_EQ(out.str().find("xxxxxxxx"), std::string::npos) << format;
    }
}

// The site and the follow tell the log that ran out of memory and go on with the next, as
// the reports do.
TEST_F(OutOfMemoryTest, TheSiteTellsTheLogAndWritesThePagesOfTheOthers) {
    const std::string site = (folder_ / "site").string();
    std::ostringstream out, err;
    // Unlike the argc and argv form above, this list starts without the program's name.
    const cli::CommandLine line =
        cli::ParseCommandLine(std::vector<std::string>{"--html", site, large_, small_}, out, err);
    ASSERT_FALSE(line.exitCode);
    int status;
    {
        const auto failing = NameCannotBeCopied();
        status = cli::RunReport(line.options, out, err);
    }
    EXPECT_EQ(status, cli::kExitFileFailure);
    EXPECT_NE(err.str().find("cannot read " + large_ + ": " + std::string(kOutOfMemoryReason)),
              std::string::npos)
        << err.str();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "site" / "index.html"));
    EXPECT_NE(ReadAll(folder_ / "site" / "index.html").find("Ulf"), std::string::npos);
}

TEST_F(OutOfMemoryTest, TheFollowTellsTheLogAndReportsTheNext) {
    const std::filesystem::path logs = folder_ / "logs";
    std::filesystem::create_directories(logs);
    std::filesystem::copy_file(large_, logs / "internet_a_large.log");
    std::filesystem::copy_file(small_, logs / "internet_b_small.log");
    std::ostringstream out, err;
    const cli::CommandLine line = cli::ParseCommandLine(
        std::vector<std::string>{"--follow", logs.string(), "--from-start", "--format", "json"},
        out, err);
    ASSERT_FALSE(line.exitCode);
    // A hand-driven clock: each pause adds two seconds without waiting, and the stop is asked for
    // after the third, at six seconds. The hooks hold references to these locals, which must
    // outlive the run.
    FollowClock::time_point now{};
    int pauses = 0;
    cli::FollowHooks hooks;
    hooks.now = [&] { return now; };
    hooks.pause = [&] {
        ++pauses;
        now += std::chrono::seconds(2);
    };
    hooks.stopRequested = [&] { return pauses > 2; };
    {
        const auto failing = NameCannotBeCopied();
        cli::FollowCommand(line.options, out, err, hooks).Run();
    }
    EXPECT_NE(err.str().find("internet_a_large.log: " + std::string(kOutOfMemoryReason)),
              std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("Ulf"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace skald::test
