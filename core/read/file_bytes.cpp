#include "read/file_bytes.h"

#include <cerrno>
#include <istream>
#include <new>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>

#include "read/utf8_path.h"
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
// twice, on the way. More than `limit` bytes in all is refused. The read that finds the end
// of a file as long as it was told goes into a small buffer of its own: growing the buffer
// for it would clear a chunk of memory for every file, most of a small log's cost.
template <typename ReadSome>
FileBytes ReadToEnd(ReadSome readSome, std::uint64_t expected, std::uint64_t limit) {
    FileBytes result;
    result.status = FileStatus::Read;
    std::string& bytes = result.bytes;
    // Room for the bytes of a file that grew since it was measured too.
    bytes.reserve(static_cast<std::size_t>(expected) + kChunk);
    bytes.resize(static_cast<std::size_t>(expected));
    std::size_t filled = 0;
    bool endLooked = false;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) return OverLimit(limit);
            if (!endLooked) {
                endLooked = true;
                char past[512];
                const long long got = readSome(past, sizeof past);
                if (got < 0) return Failure(FileStatus::CannotRead, "A read error occurred");
                if (got == 0) break;
                bytes.append(past, static_cast<std::size_t>(got));
                filled += static_cast<std::size_t>(got);
                continue;
            }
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

// The same, with memory that runs out for the bytes told as the reason the file cannot be read.
template <typename ReadSome>
FileBytes ReadToEndOrOutOfMemory(ReadSome readSome, std::uint64_t expected, std::uint64_t limit) {
    try {
        return ReadToEnd(readSome, expected, limit);
    } catch (const std::bad_alloc&) {
        return Failure(FileStatus::CannotRead, std::string(kOutOfMemoryReason));
    }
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

namespace {

// Closes the handle when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { CloseHandle(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The same words as the other systems for the failures a user meets most.
FileBytes FailureOfWindows(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Failure(FileStatus::NotFound, "No such file or directory");
        case ERROR_ACCESS_DENIED:
            return Failure(FileStatus::CannotRead, "Permission denied");
        default: {
            std::string reason = std::system_category().message(static_cast<int>(error));
            while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                                       reason.back() == '.' || reason.back() == ' '))
                reason.pop_back();
            return Failure(FileStatus::CannotRead, reason);
        }
    }
}

}  // namespace

// One open of the wide path, then the checks on the opened handle, as on the other systems:
// only a file on a disk that is not a folder, of at most `limit` bytes, is read. Opening
// never waits (a pipe that is busy fails at once), and the game may go on writing the log.
FileBytes ReadFileBytes(const std::string& path, std::uint64_t limit) {
    const std::wstring wide = PathOf(path).wstring();
    // Backup semantics let a folder be opened too, so that it can be told as one.
    const HANDLE opened = CreateFileW(
        wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return FailureOfWindows(GetLastError());
    const Handle file(opened);
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return Failure(FileStatus::CannotRead, "It is not a regular file");
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) return FailureOfWindows(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return Failure(FileStatus::CannotRead, "It is a folder");
    const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > limit) return TooLarge(TooLargeReason(size, limit));
    auto readSome = [&file](char* to, std::size_t capacity) -> long long {
        DWORD got = 0;
        const auto asked = static_cast<DWORD>(std::min<std::size_t>(capacity, DWORD{1} << 30));
        if (!ReadFile(file.get(), to, asked, &got, nullptr)) return -1;
        return static_cast<long long>(got);
    };
    return ReadToEndOrOutOfMemory(readSome, size, limit);
}

#else

namespace {

FileBytes FailureOf(int error) {
    if (error == ENOENT) return Failure(FileStatus::NotFound, "No such file or directory");
    return Failure(FileStatus::CannotRead, std::generic_category().message(error));
}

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
    return ReadToEndOrOutOfMemory(readSome, size, limit);
}

#endif

}  // namespace skald
