// Publishing a battle archive: the steps a progress bar follows, Cancel, and what stops the
// run before anything is written.
#include "site/publish_site.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "site/site_folder.h"

namespace skald {
namespace {

namespace fs = std::filesystem;

class PublishSiteTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("skald-publish-test-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Out() const { return (root_ / "site").string(); }

    fs::path root_;
};

TEST_F(PublishSiteTest, TellsEachStepAndStopsWhenCancelled) {
    std::atomic<bool> cancelled = false;
    std::vector<int> steps;
    SitePublishSteps publish;
    publish.cancelled = &cancelled;
    publish.listed = [&](int total) { steps.push_back(-total); };
    publish.added = [&](int added) {
        steps.push_back(added);
        if (added == 2) cancelled = true;
    };
    const PublishedSite site = PublishSite({{SKALD_DEMO}, Out(), Aliases(), SKALD_DEMO}, publish);
    EXPECT_EQ(site.failure, SiteFailure::None) << site.reason;
    EXPECT_EQ(steps, (std::vector<int>{-5, 1, 2}));
    EXPECT_TRUE(site.stopped);
    EXPECT_EQ(site.added, 2);
    EXPECT_EQ(site.logs.size(), 2u);
    // The logs added so far make a whole site.
    EXPECT_TRUE(fs::exists(fs::path(Out()) / "index.html"));
    EXPECT_TRUE(fs::exists(fs::path(Out()) / kSiteListName));
}

TEST_F(PublishSiteTest, LeavesOutLogsThatFailAndTellsThem) {
    const std::string missing = root_.string() + "/internet_gone.log";
    const PublishedSite site = PublishSite({{missing, SKALD_DEMO}, Out(), Aliases(), "."});
    EXPECT_EQ(site.failure, SiteFailure::None);
    EXPECT_FALSE(site.stopped);
    EXPECT_EQ(site.added, 6);
    EXPECT_EQ(site.counts.read, 5);
    EXPECT_EQ(site.counts.failed, 1);
    ASSERT_FALSE(site.logs.empty());
    EXPECT_EQ(site.logs.front().file, missing);
    EXPECT_EQ(site.logs.front().outcome, LogOutcome::Failed);
    EXPECT_EQ(site.FailureSentence(), "");
}

// The window publishes the folder it shows: when it cannot be listed, no site folder is made.
TEST_F(PublishSiteTest, AFolderThatCannotBeListedWritesNothing) {
    SiteRequest request{{root_.string() + "/gone"}, Out(), Aliases(), "."};
    request.foldersOnly = true;
    int listed = -1;
    SitePublishSteps steps;
    steps.listed = [&](int total) { listed = total; };
    const PublishedSite site = PublishSite(request, steps);
    EXPECT_EQ(site.failure, SiteFailure::Listing);
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(site.FailureSentence().rfind("The folder cannot be listed: ", 0), 0u)
        << site.FailureSentence();
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(PublishSiteTest, RefusesAFolderThatIsNoSite) {
    fs::create_directories(Out());
    std::ofstream(fs::path(Out()) / "notes.txt") << "mine";
    int added = 0;
    SitePublishSteps steps;
    steps.added = [&](int) { ++added; };
    const PublishedSite site = PublishSite({{SKALD_DEMO}, Out(), Aliases(), "."}, steps);
    EXPECT_EQ(site.failure, SiteFailure::Opening);
    EXPECT_FALSE(site.FailureSentence().empty());
    EXPECT_EQ(site.FailureSentence(), site.reason);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(fs::exists(fs::path(Out()) / "index.html"));
}

}  // namespace
}  // namespace skald
