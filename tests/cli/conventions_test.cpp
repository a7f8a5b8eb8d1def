// What a user of a command-line tool expects without reading the manual: a FOLDER stands for
// its battle logs in every mode, a file that holds no battle log is refused by name, a run
// that went well says nothing on standard error, and --help fits a terminal of 80 columns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "exit_status.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using ::testing::HasSubstr;

const std::string kSecond = Fixture("internet_second.log");  // reads without a warning

class Conventions : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("skald_conventions_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Listed in name order, whatever the order they were written in.
        Write("internet_b.log", FileText(kSecond));
        Write("INTERNET_A.LOG", FileText(kSecond));
        Write("notes.txt", "Shopping: bread, mead\n");
        Write("internet_c.log.bak", FileText(kSecond));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // As the folder lists its logs: the folder, "/", the name.
    std::string Path(const std::string& name) const { return folder_.string() + "/" + name; }
    std::string Folder() const { return folder_.string(); }

    std::filesystem::path folder_;
};

// In every mode the folder's output is that of its logs named one by one, in name order.
TEST_F(Conventions, AFolderStandsForItsBattleLogsInEveryMode) {
    const std::vector<std::vector<std::string>> modes = {
        {}, {"--json"}, {"--format", "csv"}, {"--format", "bbcode"}, {"--format", "markdown"}};
    for (const std::vector<std::string>& mode : modes) {
        std::vector<std::string> byFolder = mode, byName = mode;
        byFolder.push_back(Folder());
        byName.insert(byName.end(), {Path("INTERNET_A.LOG"), Path("internet_b.log")});
        const ReportRun folder = RunReport(byFolder);
        const ReportRun named = RunReport(byName);
        const std::string what = mode.empty() ? "text" : mode.back();
        EXPECT_EQ(folder.status, kExitSuccess) << what;
        EXPECT_EQ(folder.out, named.out) << what;
        EXPECT_THAT(folder.out, HasSubstr("_A.LOG")) << what;
        EXPECT_EQ(folder.err, "") << what;
    }
}

TEST_F(Conventions, WhatHoldsNoBattleLogIsRefusedAndTheRestReported) {
    Write("empty.log", "");
    Write("internet_typo.log", "Dear clan,\r\nsee you on Friday.\r\n");
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {"a text file",
         {Path("notes.txt"), kSecond},
         kExitFileFailure,
         "skald-report: " + Path("notes.txt") +
             ": not a battle log\nskald-report: 1 log read, 0 with warnings, 1 failed\n"},
        {"an empty file",
         {Path("empty.log")},
         kExitFileFailure,
         "skald-report: " + Path("empty.log") + ": not a battle log\n"},
        {"standard input with no log",
         {"--json", "-"},
         kExitFileFailure,
         "skald-report: -: not a battle log\n"},
        {"a letter named like a log, in a folder",
         {"--format", "csv", Folder()},
         kExitFileFailure,
         "skald-report: " + Path("internet_typo.log") +
             ": not a battle log\nskald-report: 2 logs read, 0 with warnings, 1 failed\n"},
    };
    for (const auto& c : cases) {
        const ReportRun run = RunReport(c.args, "Nothing here\n");
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.err, c.err) << c.what;
    }
    // The logs beside it are reported as if it were not there.
    EXPECT_EQ(RunReport({Path("notes.txt"), kSecond}).out, RunReport({kSecond}).out);
}

TEST_F(Conventions, ARunThatWentWellSaysNothingOnStandardError) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"two logs", {kSecond, kSecond}, ""},
        {"two logs, verbose",
         {"--verbose", kSecond, kSecond},
         "skald-report: 2 logs read, 0 with warnings, 0 failed\n"},
        {"one log, verbose", {"--verbose", kSecond}, ""},
        {"a log that warned",
         {kSecond, Fixture("internet_duel.log")},
         "skald-report: 2 logs read, 1 with warnings, 0 failed\n"},
    };
    for (const auto& c : cases) {
        const ReportRun run = RunReport(c.args);
        EXPECT_EQ(run.status, kExitSuccess) << c.what;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "") << c.what;
        } else {
            EXPECT_THAT(run.err, ::testing::EndsWith(c.err)) << c.what;
        }
    }
}

// The columns a line of UTF-8 text takes: one a character.
std::size_t Columns(const std::string& line) {
    std::size_t columns = 0;
    for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
    return columns;
}

// Every line of the text report is held to the width: the heading, the summary, the sides,
// the players' headings and the War Belt report, not only the army tables.
TEST(Width, BoundsEveryLineOfTheText) {
    // An army table is split no further than its captions and one unit: 30 columns here.
    for (const std::size_t width : {30u, 64u}) {
        const ReportRun run =
            RunReport({"--width", std::to_string(width), Fixture("internet_names.log"),
                       Fixture("internet_sixteen.log")});
        std::istringstream lines(run.out);
        std::size_t widest = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(Columns(line), width) << line;
            widest = std::max(widest, Columns(line));
        }
        EXPECT_EQ(widest, width) << "a long name is cut to the width";
    }
    // What fits stays whole.
    EXPECT_THAT(RunReport({"--width", "120", kSecond}).out,
                HasSubstr("\nArmy costs before battle         : 700\n"));
}

TEST(Help, FitsEightyColumns) {
    const ReportRun run = RunReport({"--help"});
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_GT(count, 20);
}

}  // namespace
}  // namespace skald::cli::test
