// The battle logs of a folder: the files whose names match "internet*.log", letter case
// aside, as the window's file list shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skald {

// Whether `fileName` (no folder) begins with "internet" and ends in ".log", both compared
// without regard to the case of the ASCII letters.
bool IsBattleLogName(std::string_view fileName);

// Whether `path` (UTF-8) names a folder.
bool IsFolder(const std::string& path);

struct FolderLogs {
    std::vector<std::string> paths;  // the folder, '/', the file name; sorted by file name
    std::string reason;              // why the folder could not be listed; empty when it was
};

// Every entry of `folder` named like a battle log that is not itself a folder. Entries that
// are not regular files stay in the list, so that their reading tells why they fail.
FolderLogs BattleLogsInFolder(const std::string& folder);

}  // namespace skald
