// Where the game lives on Linux: the Wine prefixes of the home folder (plain Wine, Steam's
// Proton, Lutris, Bottles), their drives, and the folders in which a game is installed.
// Everything here only reads the file system; a place that is missing or cannot be read is
// left out without a word.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace skald {

// Where to look: the home folder and the prefix WINEPREFIX names (empty when unset).
struct PrefixPlaces {
    std::filesystem::path home;
    std::filesystem::path winePrefix;
};

struct WinePrefix {
    std::filesystem::path path;  // the folder that holds drive_c and dosdevices
    std::string kind;            // "Wine", "Proton", "Lutris" or "Bottles"
};

// One drive letter of a prefix, as its dosdevices folder maps it.
struct PrefixDrive {
    std::string letter;            // "c:"
    std::filesystem::path target;  // the folder the letter stands for, symlinks resolved
    std::filesystem::path prefix;  // the prefix it belongs to
    std::string kind;              // the prefix's kind
};

// Every prefix found, each once (a prefix reached by two ways, as ~/.steam/steam and
// ~/.local/share/Steam often are, is listed under the first): WINEPREFIX and ~/.wine, the
// prefixes winetricks keeps, Proton's of every Steam library, Lutris's under ~/Games, and
// Bottles' (native and Flatpak).
std::vector<WinePrefix> FindWinePrefixes(const PrefixPlaces& places);

// The Steam libraries' "steamapps/common" folders, where Steam installs a game for Proton.
std::vector<std::filesystem::path> SteamGameFolders(const PrefixPlaces& places);

// The prefix's drive letters in letter order; a letter whose target is missing (an unplugged
// disc, a dangling link) is left out, and so are Wine's raw device entries ("d::").
std::vector<PrefixDrive> PrefixDrives(const WinePrefix& prefix);

// The text Drive2 shows for a drive: "c: (Wine, ~/.wine)", the home folder written "~".
std::string PrefixDriveLabel(const PrefixDrive& drive, const std::filesystem::path& home);

// The folders a search for the game's folder starts from: each prefix's drive_c, then the
// Steam libraries' game folders.
std::vector<std::filesystem::path> GameSearchRoots(const PrefixPlaces& places);

// The library folders a Steam libraryfolders.vdf lists (its "path" values), as written.
std::vector<std::filesystem::path> SteamLibraryPaths(const std::string& libraryFoldersVdf);

}  // namespace skald
