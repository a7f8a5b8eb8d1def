// The battle logs of a folder: names matching "internet*.log" in any letter case.
#include "read/battle_log_folder.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

TEST(IsBattleLogName, MatchesInternetStarDotLogInAnyCase) {
    // The star may stand for nothing, as in "internet.log".
    for (const char* name :
         {"internet.log", "internet_2003-06-14_2130.log", "INTERNET_x.LOG", "Internet_Dyke.Log"})
        EXPECT_TRUE(IsBattleLogName(name)) << name;
    // The whole name must match: a prefix before "internet", a suffix after ".log" or a missing
    // dot each rule it out.
    for (const char* name : {"internet.txt", "internet_x.log.bak", "my_internet.log", "internet",
                             ".log", "internetlog", "skirmish.log", ""})
        EXPECT_FALSE(IsBattleLogName(name)) << name;
}

TEST(BattleLogsInFolder, ListsTheLogsByNameAndLeavesOtherFilesOut) {
    const std::string folder = std::string(SKALD_FIXTURES) + "/core/standings";
    const FolderLogs logs = BattleLogsInFolder(folder);
    EXPECT_EQ(logs.reason, "");
    // Capitals sort before small letters, so Internet_Dyke.LOG leads; an order blind to case would
    // put it after internet_damaged.log. Each path keeps the folder as given and the file's own
    // spelling.
    EXPECT_EQ(logs.paths, (std::vector<std::string>{
                              folder + "/Internet_Dyke.LOG", folder + "/internet_damaged.log",
                              folder + "/internet_ford.log", folder + "/internet_raid.log"}));
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_FALSE(IsFolder(folder + "/internet_ford.log"));
}

TEST(BattleLogsInFolder, AFolderThatIsNotThereIsToldWhy) {
    const FolderLogs logs = BattleLogsInFolder(std::string(SKALD_FIXTURES) + "/no_such_folder");
    EXPECT_TRUE(logs.paths.empty());
    // An empty list alone could also mean a folder without logs; the reason tells the two apart.
    EXPECT_EQ(logs.reason, "No such file or directory");
}

}  // namespace
}  // namespace skald
