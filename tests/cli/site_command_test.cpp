// skald-report --html: the folder it writes into, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_report.h"
#include "site/site_folder.h"

namespace skald::cli::test {
namespace {

namespace fs = std::filesystem;

// Gives every test its own empty folder under the system's temporary one and deletes it
// afterwards.
class SiteCommand : public testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps two tests of one run from sharing a folder.
        root = fs::temp_directory_path() /
               ("skald-site-test-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by a run that was cut short would change the file counts and the refusals, so
        // they go first.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

TEST_F(SiteCommand, WritesANewFolderAndWritesItAgainInPlace) {
    const fs::path out = root / "site";
    ASSERT_EQ(RunReport({"--html", out.string(), Fixture("internet_duel.log"),
                         Fixture("internet_second.log")})
                  .status,
              kExitSuccess);
    ASSERT_TRUE(fs::exists(out / "index.html"));
    ASSERT_TRUE(fs::exists(out / kSiteListName));
    // Kept to compare with the third run below, after the site has shrunk and grown again.
    const std::string index = Read(out / "index.html");

    // Again with one log: the same index bytes for the same logs are not asked here, but a
    // page the new site no longer has is gone, and a file of the user's is never touched.
    std::size_t before = 0;
    // Folders add 0 and regular files 1, so only files are counted, at every depth.
    for (const auto& entry : fs::recursive_directory_iterator(out))
        before += entry.is_regular_file();
    // The folder is not empty now, yet it is accepted, because the first run left its site list
    // there.
    const ReportRun again = RunReport({"--html", out.string(), Fixture("internet_duel.log")});
    EXPECT_EQ(again.status, kExitSuccess) << again.err;
    std::size_t after = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        after += entry.is_regular_file();
    // Strictly fewer: had the second log's pages stayed, the two counts would be equal.
    EXPECT_LT(after, before);

    // Both logs again must give the first index byte for byte, so the result does not depend on
    // what the folder held in between.
    ASSERT_EQ(RunReport({"--html", out.string(), Fixture("internet_duel.log"),
                         Fixture("internet_second.log")})
                  .status,
              kExitSuccess);
    EXPECT_EQ(Read(out / "index.html"), index);
}

// A list edited by hand, or written by another program under Skald's mark, may name files
// that are no page of a site: a way out of the folder, an absolute path, a hidden file. The
// rewrite that drops the old site's pages removes none of them.
TEST_F(SiteCommand, ARewriteLeavesEveryFileThatIsNoPageOfTheSiteInPlace) {
    const fs::path out = root / "site";
    ASSERT_EQ(RunReport({"--html", out.string(), Fixture("internet_duel.log"),
                         Fixture("internet_second.log")})
                  .status,
              kExitSuccess);
    const fs::path outside = fs::absolute(root / "outside.txt");
    const struct {
        std::string line;  // as the list names it
        fs::path file;     // the user's file it could be taken for
    } named[] = {
        {"../beside.txt", root / "beside.txt"},
        {outside.generic_string(), outside},
        {outside.generic_string(), out / outside.relative_path()},
        {".keep", out / ".keep"},
    };
    std::string list = Read(out / kSiteListName);
    for (const auto& n : named) {
        fs::create_directories(n.file.parent_path());
        std::ofstream(n.file) << "the user's own " << n.line;
        list += n.line + "\n";
    }
    std::ofstream(out / kSiteListName, std::ios::binary) << list;

    const ReportRun again = RunReport({"--html", out.string(), Fixture("internet_duel.log")});
    EXPECT_EQ(again.status, kExitSuccess) << again.err;
    for (const auto& n : named) EXPECT_EQ(Read(n.file), "the user's own " + n.line) << n.file;
}

TEST_F(SiteCommand, RefusesAFolderThatHoldsOtherFiles) {
    const fs::path out = root / "holiday";
    fs::create_directories(out);
    // The temporary stream closes at the end of the statement, so the page is on disk before the
    // run starts.
    std::ofstream(out / "index.html") << "my own page";
    const ReportRun run = RunReport({"--html", out.string(), Fixture("internet_duel.log")});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_NE(run.err.find("cannot write the site into"), std::string::npos) << run.err;
    // The refusal has to come before the first write: the page keeps its text and no battles
    // folder appears.
    EXPECT_EQ(Read(out / "index.html"), "my own page");
    EXPECT_FALSE(fs::exists(out / "battles"));

    // A list that Skald did not write is not a site either.
    const fs::path fake = root / "fake";
    fs::create_directories(fake);
    // The right file name is not enough; this list holds one plain line, and the folder is refused
    // like the other.
    std::ofstream(fake / kSiteListName) << "index.html\n";
    EXPECT_EQ(RunReport({"--html", fake.string(), Fixture("internet_duel.log")}).status,
              kExitFileFailure);
}

// A folder among the logs that cannot be listed is told and fails the run, as it does for the
// standings; the site of the other logs is written.
TEST_F(SiteCommand, AFolderThatCannotBeListedFailsTheRun) {
    const fs::path locked = root / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::none);
    std::error_code error;
    fs::directory_iterator listing(locked, error);
    if (!error) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "this user lists folders without permission";
    }
    const fs::path out = root / "site";
    const ReportRun run =
        RunReport({"--html", out.string(), locked.string(), Fixture("internet_duel.log")});
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_NE(run.err.find("cannot read " + locked.string() + ": "), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(out / "index.html"));
}

TEST_F(SiteCommand, TakesOnlyAliasesBesideTheLogs) {
    // In turn: no log at all, then --json, then --standings beside --html. Each is a usage error
    // with status 2, found before the output folder is created.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--html", (root / "a").string()},
          {"--html", (root / "a").string(), "--json", Fixture("internet_duel.log")},
          {"--html", (root / "a").string(), "--standings", Fixture("internet_duel.log")}}) {
        EXPECT_EQ(RunReport(args).status, 2);
        EXPECT_FALSE(fs::exists(root / "a"));
    }
}

}  // namespace
}  // namespace skald::cli::test
