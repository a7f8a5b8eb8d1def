// The Wine prefixes of a home folder (Wine, Proton in every Steam library, Lutris, Bottles),
// each once; their drive letters as Drive2 names them; and where the game is looked for.
#include "host/wine_prefixes.h"

#include <gtest/gtest.h>

#include "temp_tree.h"

namespace skald {
namespace {

namespace fs = std::filesystem;

// A home folder with one prefix of every kind, a second Steam library listed in
// libraryfolders.vdf, ~/.steam/steam as the usual link to ~/.local/share/Steam, and a few
// folders that look like prefixes but are none.
class WinePrefixesTest : public testing::Test {
protected:
    test::TempTree tree{
        "home/.wine/drive_c/",
        "home/.wine/dosdevices/c: -> ../drive_c",
        "home/.wine/dosdevices/z: -> /",
        "home/.wine/dosdevices/d:: -> /dev/null",
        "home/.wine/dosdevices/e: -> /nowhere/at/all",
        "home/.wine/dosdevices/com1 -> /dev/ttyS0",
        "home/.local/share/wineprefixes/tricks/drive_c/",
        "home/.local/share/Steam/steamapps/compatdata/4711/pfx/drive_c/",
        "home/.local/share/Steam/steamapps/compatdata/4712/",  // not yet run: no pfx
        "home/.local/share/Steam/steamapps/common/Game/",
        "home/.local/share/Steam/steamapps/libraryfolders.vdf",
        "home/.steam/steam -> ../.local/share/Steam",
        "disk/Library/steamapps/compatdata/99/pfx/dosdevices/",
        "home/Games/battle/drive_c/",
        "home/Games/notes/",
        "home/.local/share/bottles/bottles/Play/drive_c/",
        "elsewhere/prefix/drive_c/",
    };
    // Must stay declared after `tree`, since members are initialised in that order and these paths
    // are built from it.
    PrefixPlaces places{tree / "home", tree / "elsewhere/prefix"};

    // Replaces the placeholder file the tree made, because the library paths are absolute and
    // known only once the tree exists. Entry "0" names the home's own Steam folder again, so that
    // library can be reached by its usual place, by the ~/.steam link and by this list.
    void SetUp() override {
        std::ofstream(tree / "home/.local/share/Steam/steamapps/libraryfolders.vdf")
            << "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\""
            << (tree / "home/.local/share/Steam").string() << "\"\n\t}\n\t\"1\"\n\t{\n"
            << "\t\t\"path\"\t\t\"" << (tree / "disk/Library").string() << "\"\n"
            << "\t\t\"label\"\t\t\"\"\n\t}\n}\n";
    }
};

TEST_F(WinePrefixesTest, EveryKindIsFoundOnce) {
    std::vector<std::pair<std::string, fs::path>> found;
    for (const WinePrefix& prefix : FindWinePrefixes(places))
        found.emplace_back(prefix.kind, prefix.path);
    // The order is part of the check: the prefix named outside the home comes first, then the
    // kinds in turn. Prefix 4711 appears once, under its real path and not the link's. Prefix 99
    // counts with only a dosdevices folder, while 4712 and notes have neither that nor drive_c.
    const std::vector<std::pair<std::string, fs::path>> want = {
        {"Wine", tree / "elsewhere/prefix"},
        {"Wine", tree / "home/.wine"},
        {"Wine", tree / "home/.local/share/wineprefixes/tricks"},
        {"Proton", tree / "home/.local/share/Steam/steamapps/compatdata/4711/pfx"},
        {"Proton", tree / "disk/Library/steamapps/compatdata/99/pfx"},
        {"Lutris", tree / "home/Games/battle"},
        {"Bottles", tree / "home/.local/share/bottles/bottles/Play"},
    };
    EXPECT_EQ(found, want);
}

TEST_F(WinePrefixesTest, ADriveIsALetterThatLeadsToAFolder) {
    const std::vector<PrefixDrive> drives = PrefixDrives({tree / "home/.wine", "Wine"});
    // Of the six links only c: and z: remain: d:: has two colons, com1 is no drive letter, and e:
    // leads nowhere.
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].letter, "c:");
    EXPECT_EQ(drives[0].target, tree / "home/.wine/drive_c");
    EXPECT_EQ(drives[1].letter, "z:");
    EXPECT_EQ(drives[1].target, fs::path("/"));
    EXPECT_EQ(PrefixDriveLabel(drives[0], tree / "home"), "c: (Wine, ~/.wine)");
    // A slash at the end of the home path must not keep the prefix from being shortened to ~.
    EXPECT_EQ(PrefixDriveLabel(drives[0], tree / "home/"), "c: (Wine, ~/.wine)");
    EXPECT_EQ(PrefixDriveLabel(drives[0], tree / "other"),
              "c: (Wine, " + (tree / "home/.wine").string() + ")");
    // A folder without dosdevices gives an empty list, not a failure.
    EXPECT_TRUE(PrefixDrives({tree / "home/Games/notes", "Lutris"}).empty());
}

TEST_F(WinePrefixesTest, TheGameIsLookedForInEveryDriveCAndSteamsGameFolders) {
    const std::vector<fs::path> roots = GameSearchRoots(places);
    // Seven prefixes give six folders, as prefix 99 has no drive_c; the second Steam library has
    // no common folder to add.
    ASSERT_EQ(roots.size(), 7u) << "six drive_c folders and one Steam game folder";
    EXPECT_EQ(roots.front(), tree / "elsewhere/prefix/drive_c");
    EXPECT_EQ(roots.back(), tree / "home/.local/share/Steam/steamapps/common");
    EXPECT_TRUE(GameSearchRoots({}).empty());
}

TEST(SteamLibraryPaths, ThePathValuesWithTheirEscapesUndone) {
    // A "path" counts at any depth, but only as a key: the label whose value is "path" must not
    // shift the pairing of what follows. An empty value is dropped, and one cut off before its
    // closing quote is kept as far as it goes. Escapes are doubled again by C++, so D:\\\\Steam
    // here is D:\\Steam in the text and D:\Steam in the result.
    EXPECT_EQ(SteamLibraryPaths("\"libraryfolders\"\n{\n"
                                "\t\"0\" { \"path\" \"/home/me/.local/share/Steam\" }\n"
                                "\t\"path\"\t\"D:\\\\Steam \\\"Library\\\"\"\n"
                                "\t\"label\"\t\"path\"\n"
                                "\t\"path\"\t\"\"\n"
                                "\t\"path\"\t\"/cut off"),
              (std::vector<fs::path>{"/home/me/.local/share/Steam", "D:\\Steam \"Library\"",
                                     "/cut off"}));
}

}  // namespace
}  // namespace skald
