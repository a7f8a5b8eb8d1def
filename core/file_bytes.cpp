#include "file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace skald {

namespace {

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

FileBytes Failure(FileStatus status, std::string reason) {
    FileBytes result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
    const std::filesystem::path p = PathOf(path);
    std::error_code ec;
    const auto state = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(state)) {
        if (ec && ec != std::errc::no_such_file_or_directory)
            return Failure(FileStatus::CannotRead, ec.message());
        return Failure(FileStatus::NotFound, "No such file or directory");
    }
    if (std::filesystem::is_directory(state))
        return Failure(FileStatus::CannotRead, "It is a folder");
    // A pipe or a device named like a log would make the read wait for ever or never end.
    if (!std::filesystem::is_regular_file(state))
        return Failure(FileStatus::CannotRead, "It is not a regular file");

    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        const int error = errno;
        return Failure(FileStatus::CannotRead,
                       error ? std::generic_category().message(error) : "It cannot be opened");
    }
    FileBytes result;
    result.status = FileStatus::Read;
    // Read straight into the buffer; a file that grows or shrinks meanwhile is read as far as
    // it goes.
    const auto size = std::filesystem::file_size(p, ec);
    std::size_t filled = 0;
    const std::size_t expected = ec ? 0 : static_cast<std::size_t>(size);
    // Room for the last read too, the one that finds the end, so that the buffer is not
    // moved (and held twice) for it.
    result.bytes.reserve(expected + (1 << 16));
    result.bytes.resize(expected);
    for (;;) {
        if (filled == result.bytes.size()) result.bytes.resize(filled + (1 << 16));
        in.read(result.bytes.data() + filled,
                static_cast<std::streamsize>(result.bytes.size() - filled));
        filled += static_cast<std::size_t>(in.gcount());
        if (!in) break;
    }
    result.bytes.resize(filled);
    if (in.bad()) return Failure(FileStatus::CannotRead, "A read error occurred");
    return result;
}

}  // namespace skald
