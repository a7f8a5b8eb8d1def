// Following a folder holds one log whole at a time, whatever arrives: many large logs that
// arrive at once are read one after the other, each given back before the next is read.
// Counted on the heap, for the core's follower and for skald-report --follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "failing_new.h"
#include "follow_command.h"
#include "host/log_follower.h"
#include "memory_peak_logs.h"
#include "report_options.h"
#include "test_files.h"

namespace skald::test {
namespace {

using namespace std::chrono_literals;

constexpr int kLogs = 8;

// Takes what is written and keeps only the count of its lines.
class LineCounting : public std::streambuf {
public:
    int lines = 0;

protected:
    int overflow(int c) override {
        lines += c == '\n';
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        lines += static_cast<int>(std::count(s, s + n, '\n'));
        return n;
    }
};

class FollowerMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("skald-follow-peak-" + std::to_string(std::random_device{}()) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        log_ = LogWithHugeValue(kHugeValues[0]);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The logs arrive at once, all of them finished.
    void ArriveAtOnce() const {
        for (int i = 0; i < kLogs; ++i)
            WriteAll((folder_ / ("internet_" + std::to_string(i) + ".log")).string(), log_);
    }

    std::filesystem::path folder_;
    std::string log_;
};

TEST_F(FollowerMemoryTest, TheFollowerHoldsOneLogAtATime) {
    LogFollower follower(folder_.string());
    const FollowClock::time_point start{};
    ASSERT_EQ(follower.Start(start), "");
    ArriveAtOnce();
    follower.Poll(start);  // the logs are seen; each is due once its size stayed for a second

    const HeapPeak peak;
    std::vector<std::string> arrived;
    FollowPoll poll;
    do {
        poll = follower.Poll(start + 2s);
        for (const ArrivedLog& log : poll.arrived) {
            EXPECT_EQ(log.file.bytes.size(), log_.size());
            arrived.push_back(std::filesystem::path(log.path).filename().string());
        }
        poll.arrived.clear();  // as the window does, before it reads the log by its path
    } while (poll.moreDue);
    PrintPeak("follower", "Poll", peak.Bytes(), log_.size());
    EXPECT_EQ(arrived.size(), static_cast<std::size_t>(kLogs));
    EXPECT_LE(peak.Bytes(), log_.size() + kPeakAllowance);
}

TEST_F(FollowerMemoryTest, SkaldReportFollowHoldsOneLogAndItsRecordsAtATime) {
    LineCounting sink, errors;
    std::ostream out(&sink), err(&errors);
    const cli::CommandLine line = cli::ParseCommandLine(
        std::vector<std::string>{"--follow", folder_.string(), "--format", "json"}, out, err);
    ASSERT_FALSE(line.exitCode);
    FollowClock::time_point now{};
    int pauses = 0;
    cli::FollowHooks hooks;
    hooks.now = [&] { return now; };
    hooks.pause = [&] {
        if (++pauses == 1) ArriveAtOnce();
        now += 1500ms;
    };
    hooks.stopRequested = [&] { return pauses > 3; };
    const HeapPeak peak;
    EXPECT_EQ(cli::FollowCommand(line.options, out, err, hooks).Run(), cli::kExitSuccess);
    PrintPeak("follow", "--follow --format json", peak.Bytes(), log_.size());
    EXPECT_EQ(sink.lines, kLogs) << "one JSON document a log";
    EXPECT_LE(peak.Bytes(), 2 * log_.size() + kPeakAllowance);
}

}  // namespace
}  // namespace skald::test
