// Reading a whole file into memory, telling "not found" apart from "cannot be read".
#pragma once

#include <string>

namespace skald {

enum class FileStatus { Read, NotFound, CannotRead };

struct FileBytes {
    FileStatus status = FileStatus::CannotRead;
    std::string bytes;   // the whole file when status is Read
    std::string reason;  // a plain sentence when it is not, e.g. "Permission denied"
};

// Opens, reads and closes `path` (UTF-8 on every system). Only a regular file can be read: a
// folder, a pipe or a device cannot.
FileBytes ReadFileBytes(const std::string& path);

}  // namespace skald
