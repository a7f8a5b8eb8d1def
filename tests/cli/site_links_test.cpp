// skald-report --html and symbolic links in the site's folder: a site kept under version
// control can carry a link, and none leads the writer outside the folder. Each kind of link
// is planted in a site written before, pointing into a tree of the user's outside it; the run
// refuses with a message and the tree outside is unchanged, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "file_tree.h"
#include "run_report.h"
#include "site/site_folder.h"

namespace skald::cli::test {
namespace {

namespace fs = std::filesystem;
using skald::test::TreeOf;

struct PlantedLink {
    const char* name;
    // Plants the link in `site`, which leads into `outside`.
    std::function<void(const fs::path& site, const fs::path& outside)> plant;
};

void PrintTo(const PlantedLink& link, std::ostream* os) {
    *os << link.name;
}

class SiteLinks : public testing::TestWithParam<PlantedLink> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("skald-site-links-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(root);
        site = root / "site";
        outside = root / "home";
        fs::create_directories(outside / "documents");
        std::ofstream(outside / ".bashrc") << "export PATH=$HOME/bin:$PATH\n";
        std::ofstream(outside / "documents" / "letter.txt") << "Dear clan,\n";
        // Two logs, then one: the second run removes the pages of the log it no longer has.
        ASSERT_EQ(RunReport({"--html", site.string(), Fixture("internet_duel.log"),
                             Fixture("internet_second.log")})
                      .status,
                  kExitSuccess);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, site, outside;
};

TEST_P(SiteLinks, AreRefusedAndNothingOutsideIsTouched) {
    GetParam().plant(site, outside);
    const skald::test::FileTree before = TreeOf(outside);
    const skald::test::FileTree siteBefore = TreeOf(site);

    const ReportRun run = RunReport({"--html", site.string(), Fixture("internet_duel.log")});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_NE(run.err.find("symbolic link"), std::string::npos) << run.err;
    EXPECT_EQ(TreeOf(outside), before);
    EXPECT_EQ(TreeOf(site), siteBefore) << "a refused site is left as it was";
}

// A list entry of the safe shape, battles/<page>, that leads through a linked sub-folder to
// a file outside: the run that no longer has that page would remove it.
void LinkedSubFolderWithAListEntry(const fs::path& site, const fs::path& outside) {
    fs::rename(site / "battles", outside / "battles");
    fs::create_directory_symlink(outside / "battles", site / "battles");
}

void LinkedIndex(const fs::path& site, const fs::path& outside) {
    fs::remove(site / "index.html");
    fs::create_symlink(outside / ".bashrc", site / "index.html");
}

void LinkedList(const fs::path& site, const fs::path& outside) {
    fs::rename(site / std::string(kSiteListName), outside / "documents" / "list.txt");
    fs::create_symlink(outside / "documents" / "list.txt", site / std::string(kSiteListName));
}

void LinkedPlayers(const fs::path& site, const fs::path& outside) {
    fs::remove_all(site / "players");
    fs::create_directory_symlink(outside / "documents", site / "players");
}

// A link that leads nowhere yet: a page written through it would make a file outside.
void DanglingPage(const fs::path& site, const fs::path& outside) {
    fs::create_symlink(outside / "documents" / "new.html", site / "battles" / "x.html");
}

INSTANTIATE_TEST_SUITE_P(EachKind, SiteLinks,
                         testing::Values(PlantedLink{"SubFolder", LinkedSubFolderWithAListEntry},
                                         PlantedLink{"Index", LinkedIndex},
                                         PlantedLink{"List", LinkedList},
                                         PlantedLink{"Players", LinkedPlayers},
                                         PlantedLink{"Dangling", DanglingPage}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skald::cli::test
