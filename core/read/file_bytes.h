// Reading a whole file into memory, telling "not found" apart from "cannot be read", and
// refusing a file too large to be a battle log before any of it is read.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace skald {

// The largest log the game can write (9 players of 17 units of 120 soldier rows) is about
// 1.5 MB. Ten times that leaves room for any log it writes, long names and all, while the
// worst a hostile file can then cost the tools (the bytes, the texts read from them, one
// text decoded for the screen or the output) stays at a few hundred megabytes.
inline constexpr std::uint64_t kMaxFileBytes = std::uint64_t{16} << 20;

// The reason given when memory ran out during a read.
inline constexpr std::string_view kOutOfMemoryReason = "There is not enough memory to read it";

enum class FileStatus { Read, NotFound, CannotRead, TooLarge };

struct FileBytes {
    FileStatus status = FileStatus::CannotRead;
    std::string bytes;   // the whole file when status is Read
    std::string reason;  // a plain sentence when it is not, e.g. "Permission denied"
};

// Opens, reads and closes `path` (UTF-8 on every system). The file is opened once, without
// waiting (a named pipe would wait for a writer) and without following a symbolic link the
// checks have not seen; the checks then look at what was opened: only a regular file of at
// most `limit` bytes is read. A folder, a pipe, a device or a larger file is refused with its
// reason, and nothing of it is read. A file that grows past `limit` while it is read is
// refused too. When memory for the bytes runs out, the file cannot be read, with
// kOutOfMemoryReason.
FileBytes ReadFileBytes(const std::string& path, std::uint64_t limit = kMaxFileBytes);

// Reads `in` to its end, for what is read on purpose although it is not a regular file
// (standard input, a pipe the user names): at most `limit` bytes, else TooLarge.
FileBytes ReadStreamBytes(std::istream& in, std::uint64_t limit = kMaxFileBytes);

// The reason given for a file of `size` bytes refused under `limit`.
std::string TooLargeReason(std::uint64_t size, std::uint64_t limit);

}  // namespace skald
