// The search for the game's folder below the drives of the Wine prefixes: found where the
// game is installed, bounded in depth, the newest of several, symlink loops entered once,
// and nothing found where there is no unit production table.
#include "host/game_folder_search.h"

#include <gtest/gtest.h>

#include "temp_tree.h"

namespace skald {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTable = "/VIKINGS_UNIT_PROD.txt";

struct SearchCase {
    const char* name;
    std::initializer_list<std::string> tree;
    std::initializer_list<std::string> roots;  // relative to the tree
    std::string found;                         // relative to the tree; empty for none
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

std::string T(const std::string& folder) {
    return folder + kTable;
}

const SearchCase kSearchCases[] = {
    {"DeepInsideAPrefix",
     {"c/Program Files/Studio/Tools/", T("c/Program Files (x86)/Studio/Game"),
      "c/Program Files (x86)/Studio/Game/internet_1.log @10"},
     {"c"},
     "c/Program Files (x86)/Studio/Game"},
    {"SixLevelsDownIsStillLookedInto", {T("c/1/2/3/4/5/6")}, {"c"}, "c/1/2/3/4/5/6"},
    {"SevenLevelsDownIsNot", {T("c/1/2/3/4/5/6/7")}, {"c"}, ""},
    {"TheNewestBattleLogDecides",
     {T("c/Old"), "c/Old/internet_a.log @100", "c/Old/INTERNET_B.LOG @200", T("c/a/b/New"),
      "c/a/b/New/internet_c.log @300", "c/a/b/New/notes.txt @900"},
     {"c"},
     "c/a/b/New"},
    {"AFolderWithLogsBeatsOneWithout",
     {T("c/Empty"), T("c/z/Played"), "c/z/Played/internet_a.log @1"},
     {"c"},
     "c/z/Played"},
    {"AmongEqualsTheShallowerGoesFirst", {T("d/Game"), T("c/a/Game")}, {"c", "d"}, "d/Game"},
    {"ThenTheFirstRoot", {T("d/Game"), T("c/Game")}, {"c", "d"}, "c/Game"},
    {"ThenTheFirstName", {T("c/b/Game"), T("c/a/Game")}, {"c"}, "c/a/Game"},
    {"ATableThatIsAFolderIsNoTable", {"c/Game/VIKINGS_UNIT_PROD.txt/"}, {"c"}, ""},
    {"WrongLetterCaseIsNoTable", {"c/Game/vikings_unit_prod.txt"}, {"c"}, ""},
    {"WinesSystemFolderIsPassedOver", {T("c/drive_c/windows/Game")}, {"c/drive_c"}, ""},
    {"AGameReachedThroughASymlink",
     {T("elsewhere/Game"), "c/Games -> ../elsewhere"},
     {"c"},
     "elsewhere/Game"},
    {"RootsThatAreMissingOrFiles", {"c"}, {"missing", "c"}, ""},
};

class GameFolderSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(GameFolderSearch, FindsTheGamesFolder) {
    const SearchCase& c = GetParam();
    const test::TempTree tree(c.tree);
    std::vector<fs::path> roots;
    for (const std::string& root : c.roots) roots.push_back(tree / root);
    const GameFolderFound found = FindGameFolder(roots);
    EXPECT_FALSE(found.outOfTime);
    if (c.found.empty()) {
        EXPECT_FALSE(found.folder) << *found.folder;
    } else {
        ASSERT_TRUE(found.folder);
        EXPECT_EQ(*found.folder, tree / c.found);
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, GameFolderSearch, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Loops of symlinks (to the root, to a folder above, to each other) and two roots that are the
// same folder: every real folder is read once and the search ends.
TEST(GameFolderSearchLoops, EveryFolderIsReadOnce) {
    const test::TempTree tree{"c/a/b/",           "c/a/b/up -> ../..", "c/a/self -> .",
                              "c/x/to_y -> ../y", "c/y/to_x -> ../x",  "same -> c",
                              T("c/y/Game")};
    const GameFolderFound found = FindGameFolder({tree / "c", tree / "same", tree / "c/a"});
    ASSERT_TRUE(found.folder);
    EXPECT_EQ(*found.folder, tree / "c/y/Game");
    EXPECT_EQ(found.foldersRead, 6u) << "c, c/a, c/a/b, c/x, c/y and c/y/Game, each once";
}

// With the time spent the search stops at once and says so; the depth it looks to follows
// its limits.
TEST(GameFolderSearchLimits, TheBudgetAndTheDepthAreKept) {
    const test::TempTree tree{T("c/1/Game")};
    const GameFolderFound spent = FindGameFolder({tree / "c"}, {.budget = {}});
    EXPECT_TRUE(spent.outOfTime);
    EXPECT_FALSE(spent.folder);
    EXPECT_EQ(spent.foldersRead, 0u);

    EXPECT_FALSE(FindGameFolder({tree / "c"}, {.maxDepth = 1}).folder);
    EXPECT_TRUE(FindGameFolder({tree / "c"}, {.maxDepth = 2}).folder);
}

}  // namespace
}  // namespace skald
