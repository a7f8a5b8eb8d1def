// What skald-report once passed over in silence is told: empty values of --html and
// --aliases are argument errors, a folder's alias file that is there but cannot be read is
// named with its reason, --html tells each log's read warnings as the other modes do, and a
// file name that is not UTF-8 goes into every text format as U+FFFD, as into JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "read/utf8_text.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ToldNotSkipped : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("skald-told-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "logs");
        fs::copy_file(Fixture("internet_duel.log"), root / "logs" / "internet_duel.log");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(ToldNotSkipped, EmptyValuesOfHtmlAndAliasesAreArgumentErrors) {
    const std::string log = Fixture("internet_duel.log"), site = (root / "site").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--html", "", log},
        {"--html=", log},
        {"--standings", "--aliases", "", log},
        {"--html", site, "--aliases=", log},
    };
    for (const std::vector<std::string>& args : cases) {
        const ReportRun run = RunReport(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_THAT(run.err, HasSubstr("needs")) << args[1];
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(site));
}

TEST_F(ToldNotSkipped, AFolderAliasFileThatCannotBeReadIsTold) {
    const fs::path aliases = root / "logs" / "skald-aliases.txt";
    ASSERT_EQ(::mkfifo(aliases.c_str(), 0600), 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--standings", (root / "logs").string()},
          {"--html", (root / "site").string(), (root / "logs").string()}}) {
        const ReportRun run = RunReport(args);
        EXPECT_EQ(run.status, kExitFileFailure) << args[0];
        EXPECT_THAT(run.err, HasSubstr("cannot read " + aliases.string() + ": ")) << run.err;
    }
    EXPECT_TRUE(fs::exists(root / "site" / "index.html")) << "the run goes on without aliases";
}

TEST_F(ToldNotSkipped, HtmlTellsEachLogsWarningsAsTheReportDoes) {
    const std::string damaged =
        std::string(SKALD_FIXTURES) + "/core/standings/internet_damaged.log";
    const ReportRun report = RunReport({"--format", "json", damaged});
    ASSERT_THAT(report.err, HasSubstr(damaged + ":"));
    const ReportRun site = RunReport({"--html", (root / "site").string(), damaged});
    EXPECT_EQ(site.status, kExitSuccess) << site.err;
    EXPECT_EQ(site.err, report.err);
}

TEST_F(ToldNotSkipped, AFileNameThatIsNotUtf8IsReplacedInEveryTextFormat) {
    // A log that warns, so that the standings name it among the logs that warned.
    const fs::path odd = root / "logs" / "internet_\xE9t\xE9.log";
    fs::copy_file(std::string(SKALD_FIXTURES) + "/core/standings/internet_damaged.log", odd);
    const std::string logs = (root / "logs").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--format", "text", odd.string()},        {"--format", "bbcode", odd.string()},
        {"--format", "markdown", odd.string()},    {"--format", "csv", odd.string()},
        {"--format", "json", odd.string()},        {"--standings", "--format", "text", logs},
        {"--standings", "--format", "json", logs},
    };
    for (const std::vector<std::string>& args : cases) {
        const ReportRun run = RunReport(args);
        const std::string shown = args[0] + " " + args[1] + " " + args[2];
        EXPECT_TRUE(IsUtf8(run.out)) << shown;
        EXPECT_THAT(run.out, HasSubstr("\xEF\xBF\xBDt\xEF\xBF\xBD")) << shown;
    }
}

}  // namespace
}  // namespace skald::cli::test
