/*
 * Finds Wine prefixes and Steam's game folders from the places given, and turns them into search
 * roots and labelled drives. FindWinePrefixes and SteamGameFolders both go through SteamLibraries,
 * which starts from the Steam installations and follows the library lists they hold;
 * GameSearchRoots then joins the two results. PrefixDrives and PrefixDriveLabel work on one prefix
 * or drive at a time. Folders that are missing or cannot be listed add nothing, and no result is
 * kept between calls.
 */
#include "host/wine_prefixes.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace skald {

namespace fs = std::filesystem;

namespace {

// Follows symlinks; an error counts as not being a folder.
bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// One of the two is enough, so a caller that needs a particular one checks for it again, as
// GameSearchRoots does with drive_c.
bool IsPrefix(const fs::path& path) {
    return IsFolder(path / "drive_c") || IsFolder(path / "dosdevices");
}

// The folders inside `folder`, by name; none when it cannot be listed.
std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> inside;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) inside.push_back(it->path());
    }
    // A directory is listed in no fixed order; sorting keeps the results the same from run to run.
    std::sort(inside.begin(), inside.end());
    return inside;
}

// The same folder reached by two ways counts once: the key is the path with its symlinks
// resolved, or the path itself when that fails.
class SeenFolders {
public:
    // Asking also marks the folder as seen, so callers test their other conditions first and ask
    // last.
    bool FirstTime(const fs::path& path) {
        std::error_code ec;
        const fs::path real = fs::canonical(path, ec);
        return seen_.insert(ec ? path.lexically_normal() : real).second;
    }

private:
    std::set<fs::path> seen_;
};

// A file that cannot be opened gives an empty string, which SteamLibraryPaths turns into no
// libraries.
std::string ReadSmallFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quoted strings of one line of a .vdf file, with their backslash escapes undone.
std::vector<std::string> QuotedStrings(std::string_view line) {
    std::vector<std::string> strings;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        std::string text;
        // Stops on the closing quote, which the outer loop then steps over; a string left open
        // runs to the end of the line. The character after a backslash is taken as it stands, so
        // `D:\\Games` gives `D:\Games` and an escaped quote does not end the string.
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            text += line[i];
        }
        strings.push_back(std::move(text));
    }
    return strings;
}

// The Steam installations of the home folder: the native one under both of its usual names,
// and Flatpak's.
std::vector<fs::path> SteamRoots(const PrefixPlaces& places) {
    std::vector<fs::path> roots;
    SeenFolders seen;
    for (const fs::path& root :
         {places.home / ".local/share/Steam", places.home / ".steam/steam",
          places.home / ".var/app/com.valvesoftware.Steam/.local/share/Steam"})
        if (IsFolder(root) && seen.FirstTime(root)) roots.push_back(root);
    return roots;
}

// Every Steam library: each installation, and the libraries its libraryfolders.vdf lists.
std::vector<fs::path> SteamLibraries(const PrefixPlaces& places) {
    std::vector<fs::path> libraries;
    SeenFolders seen;
    auto add = [&](const fs::path& library) {
        if (IsFolder(library / "steamapps") && seen.FirstTime(library))
            libraries.push_back(library);
    };
    for (const fs::path& root : SteamRoots(places)) {
        add(root);
        // A library named in both lists, or an installation that lists itself, is dropped by
        // `add`.
        for (const char* list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"})
            for (const fs::path& library : SteamLibraryPaths(ReadSmallFile(root / list)))
                add(library);
    }
    return libraries;
}

}  // namespace

std::vector<fs::path> SteamLibraryPaths(const std::string& libraryFoldersVdf) {
    std::vector<fs::path> paths;
    std::istringstream lines(libraryFoldersVdf);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> strings = QuotedStrings(line);
        // Key and value must share a line: `"path" "/mnt/games"` gives /mnt/games. Nesting is
        // ignored, and a key with no value or an empty one is skipped.
        const auto key = std::find(strings.begin(), strings.end(), "path");
        if (key != strings.end() && key + 1 != strings.end() && !key[1].empty())
            paths.emplace_back(key[1]);
    }
    return paths;
}

std::vector<WinePrefix> FindWinePrefixes(const PrefixPlaces& places) {
    std::vector<WinePrefix> prefixes;
    SeenFolders seen;
    // A prefix reached twice keeps the path and kind it was first met with, so the order of the
    // calls below decides its label.
    auto add = [&](const fs::path& path, const char* kind) {
        if (IsPrefix(path) && seen.FirstTime(path)) prefixes.push_back({path, kind});
    };
    if (!places.winePrefix.empty()) add(places.winePrefix, "Wine");
    // With an empty home the paths below would be relative to the working folder.
    if (places.home.empty()) return prefixes;
    add(places.home / ".wine", "Wine");
    for (const fs::path& path : FoldersIn(places.home / ".local/share/wineprefixes"))
        add(path, "Wine");
    for (const fs::path& library : SteamLibraries(places))
        for (const fs::path& game : FoldersIn(library / "steamapps/compatdata"))
            add(game / "pfx", "Proton");
    for (const fs::path& path : FoldersIn(places.home / "Games")) add(path, "Lutris");
    for (const fs::path& bottles :
         {places.home / ".local/share/bottles/bottles",
          places.home / ".var/app/com.usebottles.bottles/data/bottles/bottles"})
        for (const fs::path& path : FoldersIn(bottles)) add(path, "Bottles");
    return prefixes;
}

std::vector<fs::path> SteamGameFolders(const PrefixPlaces& places) {
    std::vector<fs::path> folders;
    if (places.home.empty()) return folders;
    for (const fs::path& library : SteamLibraries(places))
        if (IsFolder(library / "steamapps/common")) folders.push_back(library / "steamapps/common");
    return folders;
}

std::vector<PrefixDrive> PrefixDrives(const WinePrefix& prefix) {
    std::vector<PrefixDrive> drives;
    std::error_code ec;
    for (fs::directory_iterator it(prefix.path / "dosdevices", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Keeps `c:` but passes over `c::`, `com1` and `C:`.
        if (name.size() != 2 || name[1] != ':' || name[0] < 'a' || name[0] > 'z') continue;
        std::error_code targetError;
        // A dangling link fails here and leaves its drive out; a link to something other than a
        // folder is dropped by the next test.
        const fs::path target = fs::canonical(it->path(), targetError);
        if (!targetError && IsFolder(target))
            drives.push_back({name, target, prefix.path, prefix.kind});
    }
    std::sort(drives.begin(), drives.end(),
              [](const PrefixDrive& a, const PrefixDrive& b) { return a.letter < b.letter; });
    return drives;
}

std::string PrefixDriveLabel(const PrefixDrive& drive, const fs::path& home) {
    std::string where = drive.prefix.lexically_normal().string();
    if (!home.empty()) {
        // With home /home/u, the prefix /home/u/.wine becomes `~/.wine` and home itself `~`. For
        // /opt/w the relative path starts with `..`, so the full path stays.
        const fs::path inside =
            drive.prefix.lexically_normal().lexically_relative(home.lexically_normal());
        if (!inside.empty() && *inside.begin() != "..")
            where = inside == "." ? "~" : "~/" + inside.string();
    }
    // Normalizing keeps a trailing slash; it is cut here, except when the whole path is `/`.
    if (where.size() > 1 && where.ends_with('/')) where.pop_back();
    return drive.letter + " (" + drive.kind + ", " + where + ")";
}

// Prefixes come before Steam's folders, which matters to a search that settles ties by the order
// of its roots, as FindGameFolder does.
std::vector<fs::path> GameSearchRoots(const PrefixPlaces& places) {
    std::vector<fs::path> roots;
    for (const WinePrefix& prefix : FindWinePrefixes(places))
        if (IsFolder(prefix.path / "drive_c")) roots.push_back(prefix.path / "drive_c");
    const std::vector<fs::path> steam = SteamGameFolders(places);
    roots.insert(roots.end(), steam.begin(), steam.end());
    return roots;
}

}  // namespace skald
