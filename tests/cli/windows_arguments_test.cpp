// The command line as Windows hands it over: wildcards left to the program are expanded as a
// Unix shell expands them, and "/?" asks for help. Run on every system, and under Wine in the
// Windows build, where main() applies them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "exit_status.h"
#include "run_report.h"
#include "windows_arguments.h"

namespace skald::cli::test {
namespace {

// The files are chosen so that each matching rule has a name that would slip in if it failed: one
// in capitals, one with text after ".log", one starting with a dot and one a folder deeper. They
// hold a real log, because one test also runs the report on them.
class WindowsArguments : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = (std::filesystem::temp_directory_path() /
                   ("skald_windows_arguments_" + std::to_string(std::random_device{}())))
                      .string();
        std::filesystem::remove_all(folder_);
        // Makes the outer folder and "sub" in one call, and has to come before the writes below,
        // as an ofstream does not create folders and would fail silently.
        std::filesystem::create_directories(folder_ + "/sub");
        for (const char* name : {"internet_b.log", "INTERNET_A.LOG", "internet_c.log.bak",
                                 "notes.txt", ".internet_hidden.log", "sub/internet_d.log"})
            std::ofstream(folder_ + "/" + name, std::ios::binary)
                << FileText(Fixture("internet_second.log"));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string In(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

TEST_F(WindowsArguments, AWildcardStandsForTheNamesItMatchesInNameOrder) {
    // A pattern must cover the whole name, so "internet*.log" passes over "internet_c.log.bak",
    // and a leading dot must be written out to match. In "**t?t" the two stars act as one and take
    // "notes.", then "?" takes the "x" of "txt". The expected order is the same with or without
    // regard to case.
    const struct {
        const char* pattern;
        bool ignoreCase;
        std::vector<std::string> names;  // empty: the pattern stays as it is
    } cases[] = {
        {"internet*.log", true, {"INTERNET_A.LOG", "internet_b.log"}},
        {"internet*.log", false, {"internet_b.log"}},
        {"*.log", true, {"INTERNET_A.LOG", "internet_b.log"}},
        {"?nternet_b.*", false, {"internet_b.log"}},
        {"*",
         false,
         {"INTERNET_A.LOG", "internet_b.log", "internet_c.log.bak", "notes.txt", "sub"}},
        {".*.log", false, {".internet_hidden.log"}},
        {"**t?t", false, {"notes.txt"}},
        {"battle*.log", true, {}},
        {"*/internet*.log", true, {}},  // only the last part of a path is expanded
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (const std::string& name : c.names) expected.push_back(In(name));
        // A pattern without a match comes back as the single element, so the caller still has a
        // name to report.
        if (expected.empty()) expected.push_back(In(c.pattern));
        EXPECT_EQ(ExpandWildcard(In(c.pattern), c.ignoreCase), expected) << c.pattern;
    }
}

TEST_F(WindowsArguments, TheCommandLineOfCmdIsReadAsAUnixShellWouldHandItOver) {
    EXPECT_EQ(WithWindowsConventions({"/?"}), std::vector<std::string>{"--help"});
    // Matching here ignores case on any system, which is why the capital name is found. Options,
    // their values and the lone "-" keep their places around the expanded names.
    EXPECT_EQ(WithWindowsConventions({"--format", "csv", In("internet_*.log"), "-"}),
              (std::vector<std::string>{"--format", "csv", In("INTERNET_A.LOG"),
                                        In("internet_b.log"), "-"}));
    const ReportRun help = RunReport(WithWindowsConventions({"/?"}));
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_THAT(help.out, ::testing::StartsWith("Usage: skald-report"));
    const ReportRun logs = RunReport(WithWindowsConventions({"--json", In("internet*.log")}));
    EXPECT_EQ(logs.status, kExitSuccess);
    // Comparing with a run given both names outright shows that the expansion changes nothing else
    // in the report.
    EXPECT_EQ(logs.out, RunReport({"--json", In("INTERNET_A.LOG"), In("internet_b.log")}).out);
#ifdef _WIN32
    // cmd.exe's own separator.
    EXPECT_EQ(ExpandWildcard(folder_ + "\\sub\\*.log", true),
              std::vector<std::string>{folder_ + "\\sub\\internet_d.log"});
#endif
}

}  // namespace
}  // namespace skald::cli::test
