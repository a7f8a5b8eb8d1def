// The search for the game's folder: the folder that holds the unit production table
// ("VIKINGS_UNIT_PROD.txt"), looked for below a few roots (the drives of the Wine prefixes,
// Steam's game folders). It only reads; it is bounded in depth and in time, and a folder
// reached twice (through a symlink, a loop of them, or two roots) is entered once.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace skald {

struct GameFolderLimits {
    int maxDepth = 6;  // levels of folders below a root that are still looked into
    std::chrono::steady_clock::duration budget = std::chrono::milliseconds(300);
};

struct GameFolderFound {
    // The game's folder with its symlinks resolved; among several, the one whose newest
    // battle log ("internet*.log") was written last, and among those the first found: the
    // shallower first, then the roots in order, then by name. Empty when none was found.
    std::optional<std::filesystem::path> folder;
    std::size_t foldersRead = 0;  // folders whose entries were read
    bool outOfTime = false;       // the budget ran out before every folder was read
};

// Looks below each root, breadth first. Folders that cannot be read are passed over. Once
// the budget is spent the search stops and gives the best folder found so far.
GameFolderFound FindGameFolder(const std::vector<std::filesystem::path>& roots,
                               const GameFolderLimits& limits = {});

}  // namespace skald
