// Publishing a battle archive: the steps a progress bar follows, Cancel, and what stops the
// run before anything is written.
#include "site/publish_site.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "site/site_folder.h"

namespace skald {
namespace {

namespace fs = std::filesystem;

// Runs PublishSite on real folders and checks both what it returns and what it leaves on disk.
// Each test fills a request, hooks callbacks into SitePublishSteps where the order or number of
// steps matters, and then reads the PublishedSite. The fixture gives every test a scratch folder
// of its own, with the output folder inside it. A log that fails is counted and the run goes on,
// while a failure of the run itself is told by the failure field.
class PublishSiteTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("skald-publish-test-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of this name, and its files would spoil the
        // checks on what exists.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Only the path is made here, not the folder, so a test can check that a refused run created
    // nothing.
    std::string Out() const { return (root_ / "site").string(); }

    fs::path root_;
};

TEST_F(PublishSiteTest, TellsEachStepAndStopsWhenCancelled) {
    std::atomic<bool> cancelled = false;
    std::vector<int> steps;
    SitePublishSteps publish;
    publish.cancelled = &cancelled;
    // The total is stored negated to tell it from the counts of added logs: five logs listed, then
    // two added, give -5, 1, 2.
    publish.listed = [&](int total) { steps.push_back(-total); };
    publish.added = [&](int added) {
        steps.push_back(added);
        // Cancel is set from inside the callback, after the second log, so the run has to notice
        // it before the third.
        if (added == 2) cancelled = true;
    };
    const PublishedSite site = PublishSite({{SKALD_DEMO}, Out(), Aliases(), SKALD_DEMO}, publish);
    // Cancelling is no failure: it shows in stopped alone.
    EXPECT_EQ(site.failure, SiteFailure::None) << site.reason;
    EXPECT_EQ(steps, (std::vector<int>{-5, 1, 2}));
    EXPECT_TRUE(site.stopped);
    EXPECT_EQ(site.added, 2);
    EXPECT_EQ(site.logs.size(), 2u);
    // The logs added so far make a whole site.
    EXPECT_TRUE(fs::exists(fs::path(Out()) / "index.html"));
    EXPECT_TRUE(fs::exists(fs::path(Out()) / kSiteListName));
}

// Every file of a site's folder, by its path in the folder.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // Paths are taken relative to the folder, with forward slashes, so that sites written to
        // different folders have equal keys.
        files[fs::relative(entry.path(), folder).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Pages made on several threads are the pages one thread makes: the same files, the same
// bytes, the same warnings told in the same order, with the unit pictures each written once.
TEST_F(PublishSiteTest, SeveralThreadsWriteTheSiteOneThreadWrites) {
    std::vector<std::string> inputs;
    // Each round names the same logs again, so several threads want the same unit pictures at
    // once. A round holds five demo logs, one duel and one missing file: 28 logs in all, 4 of them
    // failing.
    for (int round = 0; round < 4; ++round) {
        inputs.push_back(SKALD_DEMO);
        inputs.push_back(std::string(SKALD_FIXTURES) + "/cli/internet_duel.log");
        inputs.push_back(root_.string() + "/internet_gone.log");
    }
    std::map<std::string, std::string> one;
    std::vector<std::string> warnedOnOne;
    // One job has to come first, since its site is what the others are compared with.
    for (int jobs : {1, 3, 8}) {
        SiteRequest request{inputs, (root_ / std::to_string(jobs)).string(), Aliases(), SKALD_DEMO};
        request.jobs = jobs;
        std::vector<std::string> warned;
        SitePublishSteps steps;
        steps.warned = [&](const std::string& log, const std::vector<ReadWarning>& warnings) {
            // The vector has no lock, so this relies on the callback never running on two threads
            // at once.
            warned.push_back(log + ":" + std::to_string(warnings.size()));
        };
        const PublishedSite site = PublishSite(request, steps);
        ASSERT_EQ(site.failure, SiteFailure::None) << site.reason;
        EXPECT_EQ(site.counts.failed, 4);
        const std::map<std::string, std::string> files = FilesOf(request.outdir);
        if (jobs == 1) {
            one = files;
            warnedOnOne = warned;
            // Keeps the comparison from passing on an almost empty site.
            ASSERT_GT(one.size(), 30u);
            continue;
        }
        EXPECT_EQ(warned, warnedOnOne) << jobs;
        // With equal counts, finding every path of the first site also proves that there is no
        // extra file; at() throws if one is missing.
        ASSERT_EQ(files.size(), one.size()) << jobs;
        // Compared inside EXPECT_TRUE so that a difference prints the path and not whole pages or
        // pictures.
        for (const auto& [path, bytes] : one) EXPECT_TRUE(files.at(path) == bytes) << path;
    }
}

TEST_F(PublishSiteTest, LeavesOutLogsThatFailAndTellsThem) {
    const std::string missing = root_.string() + "/internet_gone.log";
    const PublishedSite site = PublishSite({{missing, SKALD_DEMO}, Out(), Aliases(), "."});
    EXPECT_EQ(site.failure, SiteFailure::None);
    EXPECT_FALSE(site.stopped);
    // A failed log counts as added too: 5 read and 1 failed make 6.
    EXPECT_EQ(site.added, 6);
    EXPECT_EQ(site.counts.read, 5);
    EXPECT_EQ(site.counts.failed, 1);
    ASSERT_FALSE(site.logs.empty());
    // Logs are told in the order of the inputs, and the missing one was given first.
    EXPECT_EQ(site.logs.front().file, missing);
    EXPECT_EQ(site.logs.front().outcome, LogOutcome::Failed);
    EXPECT_EQ(site.FailureSentence(), "");
}

// The window publishes the folder it shows: when it cannot be listed, no site folder is made.
TEST_F(PublishSiteTest, AFolderThatCannotBeListedWritesNothing) {
    SiteRequest request{{root_.string() + "/gone"}, Out(), Aliases(), "."};
    // Without this a missing path is taken as a log that fails, as in the test above; with it the
    // path must be a folder, and the run ends.
    request.foldersOnly = true;
    // Starts at -1 so that the 0 expected below proves the callback was called.
    int listed = -1;
    SitePublishSteps steps;
    steps.listed = [&](int total) { listed = total; };
    const PublishedSite site = PublishSite(request, steps);
    EXPECT_EQ(site.failure, SiteFailure::Listing);
    EXPECT_EQ(listed, 0);
    // Only the start is compared, because the reason that follows comes from the run.
    EXPECT_EQ(site.FailureSentence().rfind("The folder cannot be listed: ", 0), 0u)
        << site.FailureSentence();
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(PublishSiteTest, RefusesAFolderThatIsNoSite) {
    fs::create_directories(Out());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // run looks at the folder.
    std::ofstream(fs::path(Out()) / "notes.txt") << "mine";
    int added = 0;
    SitePublishSteps steps;
    steps.added = [&](int) { ++added; };
    const PublishedSite site = PublishSite({{SKALD_DEMO}, Out(), Aliases(), "."}, steps);
    EXPECT_EQ(site.failure, SiteFailure::Opening);
    EXPECT_FALSE(site.FailureSentence().empty());
    // An opening failure is told by its reason alone, while a listing failure gets a lead-in
    // before it.
    EXPECT_EQ(site.FailureSentence(), site.reason);
    // The folder is refused before the first log is added, so no time goes into reading battles
    // that could not be written.
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(fs::exists(fs::path(Out()) / "index.html"));
}

}  // namespace
}  // namespace skald
