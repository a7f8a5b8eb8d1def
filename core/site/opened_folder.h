// A folder opened once, in which every file and sub-folder is reached relative to the folder
// itself and never through a symbolic link: an entry that is a link (on Windows any reparse
// point, a junction too) is refused, not followed, not written through, not removed. A file
// is written to a temporary name beside it and renamed into place, so that it holds either
// its old bytes or its new ones, never a cut of them, and a failed write leaves nothing.
//
// On Linux and macOS the folder is a descriptor and every step is an *at() call with
// O_NOFOLLOW. On Windows the folder and each sub-folder are held open without sharing their
// removal, so that no step of a path can be swapped for a junction while it is in use, and
// every entry is looked at for a reparse point before it is used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "read/file_bytes.h"

namespace skald {

class OpenedFolder {
public:
    enum class Entry { Missing, File, Folder, Link, Other };

    OpenedFolder() = default;
    ~OpenedFolder();
    OpenedFolder(OpenedFolder&& other) noexcept;
    OpenedFolder& operator=(OpenedFolder&& other) noexcept;
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    // Opens the folder at `path` (UTF-8), as the user named it. Returns why not, empty when
    // opened; `missing` tells that nothing is there.
    std::string Open(const std::string& path, bool& missing);
    // Makes the folder at `path` (its parent must be there) and opens it.
    std::string Make(const std::string& path);
    bool IsOpen() const;

    // What `name` (one step, no separator) is, a link not followed.
    Entry EntryOf(const std::string& name) const;
    // Opens the sub-folder `name` into `sub`; made first when it is missing and `make`.
    std::string OpenSub(const std::string& name, bool make, OpenedFolder& sub) const;
    // The names of the entries, "." and ".." left out.
    std::string Names(std::vector<std::string>& names) const;

    // Reads the regular file `name`, of at most `limit` bytes.
    FileBytes Read(const std::string& name, std::uint64_t limit) const;
    // Writes `bytes` as the file `name`, through a temporary file beside it. Returns why not.
    std::string Write(const std::string& name, std::string_view bytes) const;
    // Removes the file `name`; nothing there is no failure.
    std::string Remove(const std::string& name) const;

private:
#if defined(_WIN32)
    std::wstring PathOfEntry(const std::string& name) const;
    std::wstring path_;       // the folder's path, with no separator at its end
    void* handle_ = nullptr;  // held open: the folder cannot be moved or removed meanwhile
#else
    int fd_ = -1;
#endif
};

// The reason told for an entry that is a symbolic link.
inline constexpr std::string_view kLinkRefused =
    "It is a symbolic link; nothing is written or removed through one";

}  // namespace skald
