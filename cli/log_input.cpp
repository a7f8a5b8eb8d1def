/*
 * Picks how a log's bytes are read: standard input, pipes and character devices go through the
 * stream reader, every other path through the regular file reader.
 */
#include "log_input.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "read/utf8_path.h"

namespace skald::cli {

namespace {

bool IsPipeOrDevice(const std::string& path) {
    // A path whose status cannot be had counts as neither, so it falls to ReadFileBytes.
    std::error_code ec;
    const auto state = std::filesystem::status(PathOf(path), ec);
    return !ec && (std::filesystem::is_fifo(state) || std::filesystem::is_character_file(state));
}

}  // namespace

bool IsStreamInput(const std::string& path) {
    return path == kStandardInputName || IsPipeOrDevice(path);
}

FileBytes ReadLogInput(const std::string& path, std::istream& standardInput) {
    if (path == kStandardInputName) return ReadStreamBytes(standardInput);
    if (!IsPipeOrDevice(path)) return ReadFileBytes(path);
    // Opening a pipe waits for its writer, as the user who named it expects.
    errno = 0;
    // A failed open sets only the stream's state, hence errno, cleared beforehand, for the reason.
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) {
        FileBytes failure;
        failure.reason = errno ? std::generic_category().message(errno) : "It cannot be opened";
        return failure;
    }
    return ReadStreamBytes(in);
}

}  // namespace skald::cli
