// A log named on the command line: a file, standard input ("-"), or a pipe or device that the
// user named, which is read to its end because the user asked for it. Folders listed for the
// standings, and the window, read regular files only.
#pragma once

#include <istream>
#include <string>

#include "read/file_bytes.h"

namespace skald::cli {

inline constexpr const char* kStandardInputName = "-";

// Whether `path` is read as a stream rather than as a file: "-", or a path (UTF-8) that names
// a pipe or a character device.
bool IsStreamInput(const std::string& path);

// The bytes of the log named `path`: "-" reads `standardInput` to its end; a pipe or a
// character device is opened and read to its end; anything else is read as ReadFileBytes
// reads it (a regular file only). Whatever is read is held to the same size limit.
FileBytes ReadLogInput(const std::string& path, std::istream& standardInput);

}  // namespace skald::cli
