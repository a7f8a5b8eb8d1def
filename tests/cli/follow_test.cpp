// skald-report --follow, stepped by hand: the clock moves only when the follow pauses, and
// each pause may write the next piece of a log, so every run goes the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "follow_command.h"
#include "read/utf8_path.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr auto kStep = 50ms;                  // the clock's move at each pause
constexpr SettleTimes kTimes{200ms, 2000ms};  // quiet and longest wait, in clock time

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Append(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app).write(bytes.data(), bytes.size());
}

// A log in the followed folder as the tool names it: the folder, '/', the file name (on
// every system).
std::string AsNamed(const fs::path& path) {
    return Utf8Of(path.parent_path()) + "/" + Utf8Of(path.filename());
}

// The report of the log at `path` read on its own, as `skald-report [format] path` gives it.
std::string ReportOf(const fs::path& path, const std::vector<std::string>& format = {}) {
    std::vector<std::string> args = format;
    args.push_back(AsNamed(path));
    return RunReport(args).out;
}

// A stringbuf that runs `onFlush` the first time the follow flushes a report.
class FlushHook : public std::stringbuf {
public:
    std::function<void()> onFlush;

protected:
    int sync() override {
        if (onFlush) std::exchange(onFlush, nullptr)();
        return std::stringbuf::sync();
    }
};

// A folder to follow and a follow whose pauses run the test's script, one step a pause.
class FollowTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skald_follow_" + std::to_string(std::random_device{}()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs `skald-report --follow folder` with `args`; `script[i]` runs at the i-th pause,
    // and the follow is stopped once the script is done.
    int Follow(const std::vector<std::string>& args, std::vector<std::function<void()>> script) {
        std::vector<std::string> all{"--follow", folder.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<const char*> argv{"skald-report"};
        for (const std::string& a : all) argv.push_back(a.c_str());
        std::ostringstream parseOut, parseErr;
        const CommandLine line =
            ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parseOut, parseErr);
        EXPECT_FALSE(line.exitCode) << parseErr.str();
        FollowHooks hooks;
        hooks.times = kTimes;
        hooks.now = [this] { return now; };
        std::size_t step = 0;
        hooks.pause = [&] {
            now += kStep;
            outAtStep.push_back(outBuf.str());
            if (step < script.size()) script[step]();
            ++step;
        };
        hooks.stopRequested = [&] { return step > script.size(); };
        std::ostream out(&outBuf);
        std::ostringstream err;
        const int status = FollowCommand(line.options, out, err, hooks).Run();
        errText = err.str();
        return status;
    }

    // `count` pauses that do nothing.
    static void Wait(std::vector<std::function<void()>>& script, int count) {
        for (int i = 0; i < count; ++i) script.push_back([] {});
    }

    fs::path folder;
    FollowClock::time_point now{};
    FlushHook outBuf;
    std::vector<std::string> outAtStep;  // the output as it stood at each pause
    std::string errText;
};

// The pieces are cut inside soldier rows, and each pause between them lasts longer than the
// quiet time: a log that stays the same size for a while is still not read half-written.
TEST_F(FollowTest, ALogWrittenInPiecesIsReportedOnceAfterItsLastPiece) {
    const std::string whole = Bytes(Fixture("internet_second.log"));
    fs::copy_file(Fixture("internet_duel.log"), folder / "internet_there_before.log");
    const fs::path log = folder / "internet_new.log";
    const std::size_t cuts[] = {whole.size() / 3, whole.size() * 2 / 3, whole.size()};
    std::vector<std::function<void()>> script;
    std::size_t written = 0;
    for (std::size_t cut : cuts) {
        script.push_back(
            [=] { Append(log, std::string_view(whole).substr(written, cut - written)); });
        written = cut;
        Wait(script, 10);  // 500 ms of clock, more than the quiet time
    }
    const std::size_t lastPiece = 22;
    EXPECT_EQ(Follow({}, script), kExitSuccess) << errText;

    const std::string expected = ReportOf(log);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(outBuf.str(), expected);
    for (std::size_t i = 0; i <= lastPiece + 1; ++i)
        EXPECT_EQ(outAtStep[i], "") << "reported at pause " << i << ", before the last piece";
    EXPECT_EQ(errText, "");
}

// The second log is written while the first one's report is on its way out; its name sorts
// first, so only the order of arrival puts it second.
TEST_F(FollowTest, ALogWrittenDuringAReportComesAfterItOneJsonDocumentALine) {
    outBuf.onFlush = [this] {
        fs::copy_file(Fixture("internet_second.log"), folder / "internet_a_later.log");
    };
    std::vector<std::function<void()>> script{
        [this] { fs::copy_file(Fixture("internet_duel.log"), folder / "internet_z_first.log"); }};
    Wait(script, 20);
    EXPECT_EQ(Follow({"--format", "json"}, script), kExitSuccess);

    const std::string first = ReportOf(folder / "internet_z_first.log", {"--json"});
    const std::string second = ReportOf(folder / "internet_a_later.log", {"--json"});
    EXPECT_EQ(outBuf.str(), first + second);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1);
    EXPECT_THAT(errText, HasSubstr("internet_z_first.log:"));  // the duel's warnings
}

TEST_F(FollowTest, FromStartReportsTheLogsAlreadyThereFirst) {
    fs::copy_file(Fixture("internet_second.log"), folder / "internet_1.log");
    fs::copy_file(Fixture("internet_duel.log"), folder / "internet_2.log");
    std::vector<std::function<void()>> script;
    Wait(script, 10);
    EXPECT_EQ(Follow({"--from-start", "--json"}, script), kExitSuccess);
    const std::string expected = RunReport({"--json", AsNamed(folder / "internet_1.log"),
                                            AsNamed(folder / "internet_2.log")})
                                     .out;
    EXPECT_EQ(outBuf.str(), expected);
}

// One table for the whole follow: the header line once, before the first log, however
// many logs arrive and in however many looks.
TEST_F(FollowTest, CsvHasItsHeaderLineOnceBeforeTheLogsAsTheyArrive) {
    fs::copy_file(Fixture("internet_second.log"), folder / "internet_1.log");
    std::vector<std::function<void()>> script;
    Wait(script, 10);
    script.push_back(
        [this] { fs::copy_file(Fixture("internet_duel.log"), folder / "internet_2.log"); });
    Wait(script, 10);
    EXPECT_EQ(Follow({"--from-start", "--format", "csv"}, script), kExitSuccess);
    const std::string expected = RunReport({"--format", "csv", AsNamed(folder / "internet_1.log"),
                                            AsNamed(folder / "internet_2.log")})
                                     .out;
    EXPECT_EQ(outBuf.str(), expected);
    const std::string header = expected.substr(0, expected.find('\n') + 1);
    ASSERT_GT(header.size(), 1u);
    std::size_t headers = 0;
    for (std::size_t at = 0; (at = outBuf.str().find(header, at)) != std::string::npos; ++at)
        ++headers;
    EXPECT_EQ(headers, 1u);
}

// A log that stops growing without its end (the game stopped in the middle) is read after
// the longest wait, as far as it goes.
TEST_F(FollowTest, AnUnfinishedLogIsReportedAfterTheLongestWait) {
    const std::string whole = Bytes(Fixture("internet_second.log"));
    const fs::path log = folder / "internet_cut.log";
    std::vector<std::function<void()>> script{
        [&] { Append(log, whole.substr(0, whole.size() / 2)); }};
    const int longest = static_cast<int>(kTimes.longest / kStep);
    Wait(script, longest + 2);
    EXPECT_EQ(Follow({}, script), kExitSuccess);
    EXPECT_EQ(outAtStep[longest - 1], "");
    EXPECT_THAT(outBuf.str(), HasSubstr("internet_cut.log"));
}

TEST_F(FollowTest, TheFolderRemovedStopsTheFollowWithAMessage) {
    std::vector<std::function<void()>> script{[this] { fs::remove_all(folder); }};
    Wait(script, 5);
    EXPECT_EQ(Follow({}, script), kExitFileFailure);
    EXPECT_THAT(errText, HasSubstr("skald-report: stopped following " + folder.string() + ": "));
    EXPECT_EQ(outBuf.str(), "");
}

struct ArgumentCase {
    std::vector<std::string> args;
    int status;
    std::string err;
};

TEST(FollowArguments, GiveTheirExitStatusAndMessage) {
    const std::string missing = Fixture("no_such_folder");
    const ArgumentCase cases[] = {
        {{"--from-start", Fixture("internet_duel.log")}, 2, "--from-start goes with --follow"},
        {{"--follow", SKALD_CLI_FIXTURES, Fixture("internet_duel.log")},
         2,
         "--follow takes neither"},
        {{"--follow", SKALD_CLI_FIXTURES, "--standings"}, 2, "--follow takes neither"},
        {{"--follow", ""}, 2, "--follow needs the folder"},
        {{"--follow"}, 2, "--follow"},
        {{"--follow", missing}, 1, "skald-report: cannot follow " + missing + ": "},
    };
    for (const ArgumentCase& c : cases) {
        const ReportRun run = RunReport(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_THAT(run.err, HasSubstr(c.err)) << c.args.back();
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace skald::cli::test
