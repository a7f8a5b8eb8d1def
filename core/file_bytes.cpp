#include "file_bytes.h"

#include <cerrno>
#include <istream>
#include <system_error>

#if defined(_WIN32)
#include <filesystem>
#include <fstream>

#include "utf8_path.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace skald {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

FileBytes Failure(FileStatus status, std::string reason) {
    FileBytes result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

FileBytes FailureOf(int error) {
    if (error == ENOENT) return Failure(FileStatus::NotFound, "No such file or directory");
    return Failure(FileStatus::CannotRead, std::generic_category().message(error));
}

std::string LimitText(std::uint64_t limit) {
    std::string text = std::to_string(limit) + " bytes";
    if (limit >= (std::uint64_t{1} << 20) && limit % (std::uint64_t{1} << 20) == 0)
        text += " (" + std::to_string(limit >> 20) + " MB)";
    return text;
}

FileBytes TooLarge(std::string reason) {
    return Failure(FileStatus::TooLarge, std::move(reason));
}

FileBytes OverLimit(std::uint64_t limit) {
    return TooLarge("It holds more than the limit of " + LimitText(limit));
}

// Reads through `readSome(buffer, capacity)` (the bytes read, 0 at the end, -1 on an error)
// until the end, into a buffer sized for `expected` bytes so that it is not moved, and held
// twice, on the way. More than `limit` bytes in all is refused.
template <typename ReadSome>
FileBytes ReadToEnd(ReadSome readSome, std::uint64_t expected, std::uint64_t limit) {
    FileBytes result;
    result.status = FileStatus::Read;
    std::string& bytes = result.bytes;
    // Room for the last read too, the one that finds the end.
    bytes.reserve(static_cast<std::size_t>(expected) + kChunk);
    bytes.resize(static_cast<std::size_t>(expected));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) return OverLimit(limit);
            bytes.resize(filled + kChunk);
        }
        const long long got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) return Failure(FileStatus::CannotRead, "A read error occurred");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) return OverLimit(limit);
    bytes.resize(filled);
    return result;
}

}  // namespace

std::string TooLargeReason(std::uint64_t size, std::uint64_t limit) {
    return "It is " + std::to_string(size) + " bytes, over the limit of " + LimitText(limit);
}

FileBytes ReadStreamBytes(std::istream& in, std::uint64_t limit) {
    auto readSome = [&in](char* to, std::size_t capacity) -> long long {
        in.read(to, static_cast<std::streamsize>(capacity));
        if (in.bad()) return -1;
        return static_cast<long long>(in.gcount());
    };
    return ReadToEnd(readSome, 0, limit);
}

#if defined(_WIN32)

// No named pipe or device can stand in a folder under a log's name here; the type and size
// are looked at before the one open.
FileBytes ReadFileBytes(const std::string& path, std::uint64_t limit) {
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
    if (!std::filesystem::is_regular_file(state))
        return Failure(FileStatus::CannotRead, "It is not a regular file");
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec && size > limit) return TooLarge(TooLargeReason(size, limit));
    errno = 0;
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        const int error = errno;
        return Failure(FileStatus::CannotRead,
                       error ? std::generic_category().message(error) : "It cannot be opened");
    }
    auto readSome = [&in](char* to, std::size_t capacity) -> long long {
        in.read(to, static_cast<std::streamsize>(capacity));
        if (in.bad()) return -1;
        return static_cast<long long>(in.gcount());
    };
    return ReadToEnd(readSome, ec ? 0 : size, limit);
}

#else

namespace {

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opening never waits: a named pipe without a writer would hold the open for ever, and
// O_NONBLOCK does nothing to the reading of a regular file. Without `follow` a symbolic link
// is not opened at all (ELOOP).
int OpenForReading(const std::string& path, bool follow) {
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!follow) flags |= O_NOFOLLOW;
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool IsSymbolicLinkRefusal(int error) {
    // Linux and macOS say ELOOP, the BSDs EMLINK.
    return error == ELOOP || error == EMLINK;
}

FileBytes NotRegular(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return Failure(FileStatus::CannotRead, "It is a folder");
    // A pipe or a device named like a log would make the read wait for ever or never end.
    return Failure(FileStatus::CannotRead, "It is not a regular file");
}

}  // namespace

// One open, then the checks on what was opened, so that nothing can be put in the file's
// place between a check and the open. A symbolic link is the one case looked at by its path
// first: it is followed only when it leads to a regular file, and what was opened must be
// that file.
FileBytes ReadFileBytes(const std::string& path, std::uint64_t limit) {
    int fd = OpenForReading(path, false);
    struct stat seen {};
    bool linked = false;
    if (fd < 0 && IsSymbolicLinkRefusal(errno)) {
        if (::stat(path.c_str(), &seen) != 0) return FailureOf(errno);
        if (!S_ISREG(seen.st_mode)) return NotRegular(seen);
        linked = true;
        fd = OpenForReading(path, true);
    }
    if (fd < 0) return FailureOf(errno);
    const Descriptor file(fd);
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) return FailureOf(errno);
    if (!S_ISREG(opened.st_mode)) return NotRegular(opened);
    if (linked && (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino))
        return Failure(FileStatus::CannotRead, "It was replaced while it was opened");
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    if (size > limit) return TooLarge(TooLargeReason(size, limit));
    // A file that grows or shrinks meanwhile is read as far as it goes, up to the limit.
    auto readSome = [&file](char* to, std::size_t capacity) -> long long {
        for (;;) {
            const ssize_t got = ::read(file.get(), to, capacity);
            if (got >= 0) return static_cast<long long>(got);
            if (errno != EINTR) return -1;
        }
    };
    return ReadToEnd(readSome, size, limit);
}

#endif

}  // namespace skald
