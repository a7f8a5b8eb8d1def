// The site's folder: links put there while a site is written are refused where they are met,
// each file is renamed into place from a temporary file beside it, and a full disk leaves the
// site of the run before it, and a folder the next run takes.
#include "site/site_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "file_tree.h"
#include "small_disk.h"

namespace skald {
namespace {

namespace fs = std::filesystem;
using test::TreeOf;

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A site of two pages in `folder`.
void WriteFirstSite(const fs::path& folder) {
    SiteFolder site;
    ASSERT_EQ(site.Open(folder.string()), "");
    ASSERT_TRUE(site.Write("index.html", "old index"));
    ASSERT_TRUE(site.Write("battles/a.html", "old a"));
    ASSERT_EQ(site.Close(), "");
}

class SiteFolderTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("skald-site-folder-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        outside = root / "home";
        fs::create_directories(outside / "documents");
        std::ofstream(outside / ".bashrc") << "export PATH=$HOME/bin:$PATH\n";
        std::ofstream(outside / "documents" / "a.html") << "mine";
        site = root / "site";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, outside, site;
};

TEST_F(SiteFolderTest, LinksPutThereWhileItIsWrittenAreRefusedWhereTheyAreMet) {
    WriteFirstSite(site);
    SiteFolder folder;
    ASSERT_EQ(folder.Open(site.string()), "");
    // After the folder was looked at: a linked page, a linked sub-folder that the old list's
    // battles/a.html leads through, and one that a new page would be written into.
    fs::remove(site / "index.html");
    fs::create_symlink(outside / ".bashrc", site / "index.html");
    fs::remove_all(site / "battles");
    fs::create_directory_symlink(outside / "documents", site / "battles");
    fs::create_directory_symlink(outside / "documents", site / "players");
    const test::FileTree before = TreeOf(outside);

    EXPECT_FALSE(folder.Write("index.html", "new index"));
    EXPECT_FALSE(folder.Write("players/p.html", "a player"));
    EXPECT_TRUE(folder.Write("clans/c.html", "a clan"));
    const std::string failure = folder.Close();
    EXPECT_NE(failure.find("index.html cannot be written: " + std::string(kLinkRefused)),
              std::string::npos)
        << failure;
    EXPECT_EQ(TreeOf(outside), before);
    EXPECT_EQ(Text(site / "clans" / "c.html"), "a clan");
}

TEST_F(SiteFolderTest, AFileIsReplacedNotWrittenThrough) {
    WriteFirstSite(site);
    // Another name of the page, outside: writing the page in place would change it too.
    fs::create_hard_link(site / "index.html", outside / "documents" / "index-copy.html");
    const test::FileTree before = TreeOf(outside);
    SiteFolder folder;
    ASSERT_EQ(folder.Open(site.string()), "");
    ASSERT_TRUE(folder.Write("index.html", "new index"));
    ASSERT_EQ(folder.Close(), "");
    EXPECT_EQ(Text(site / "index.html"), "new index");
    EXPECT_EQ(TreeOf(outside), before);
    // Nothing but the site is left beside its files: no temporary file.
    EXPECT_EQ(TreeOf(site), (test::FileTree{{"battles", "folder"},
                                            {"index.html", "file: new index"},
                                            {std::string(kSiteListName),
                                             "file: " + Text(site / std::string(kSiteListName))}}));
}

class FullDisk : public SiteFolderTest {
protected:
    void SetUp() override {
        SiteFolderTest::SetUp();
        if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
        site = disk.Path() / "site";
    }
    test::SmallDisk disk;
};

TEST_F(FullDisk, LeavesTheSiteOfTheRunBeforeAndNoCutFile) {
    WriteFirstSite(site);
    const test::FileTree before = TreeOf(site);
    disk.Fill();

    SiteFolder folder;
    ASSERT_EQ(folder.Open(site.string()), "");
    EXPECT_FALSE(folder.Write("index.html", std::string(100 * 1024, 'n')));
    EXPECT_FALSE(folder.Write("battles/b.html", std::string(100 * 1024, 'b')));
    const std::string failure = folder.Close();
    EXPECT_NE(failure.find("index.html cannot be written: No space left on device"),
              std::string::npos)
        << failure;
    EXPECT_EQ(TreeOf(site), before) << "the old site, its list and nothing else";

    fs::remove(disk.Path() / "filler");
    SiteFolder next;
    ASSERT_EQ(next.Open(site.string()), "");
    EXPECT_TRUE(next.Write("battles/b.html", "b"));
    EXPECT_EQ(next.Close(), "");
    EXPECT_FALSE(fs::exists(site / "battles" / "a.html")) << "the old list was kept to the end";
}

TEST_F(FullDisk, ANewSiteThatFailsIsTakenByTheNextRun) {
    SiteFolder folder;
    ASSERT_EQ(folder.Open(site.string()), "");
    ASSERT_TRUE(folder.Write("battles/a.html", "a"));
    disk.Fill();
    EXPECT_FALSE(folder.Write("index.html", std::string(100 * 1024, 'n')));
    EXPECT_NE(folder.Close(), "");

    // A new folder on a disk already full is not made a site either.
    SiteFolder full;
    EXPECT_NE(full.Open((disk.Path() / "other").string()), "");

    fs::remove(disk.Path() / "filler");
    for (const fs::path& folderPath : {site, disk.Path() / "other"}) {
        SiteFolder next;
        EXPECT_EQ(next.Open(folderPath.string()), "") << folderPath;
        EXPECT_TRUE(next.Write("index.html", "index"));
        EXPECT_EQ(next.Close(), "");
    }
}

}  // namespace
}  // namespace skald
