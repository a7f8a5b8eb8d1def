/*
 * Reaches the files and sub-folders of one folder, once through Win32 calls and once through POSIX
 * ones, behind the same methods. Open or Make takes hold of the top folder, OpenSub steps down one
 * level into another object with a handle of its own, and the remaining methods act on a single
 * name below the held folder, so they need it open. A returned string is empty on success and the
 * reason otherwise; Read puts both outcomes into a FileBytes. Write fills a temporary file, closes
 * it and only then moves it onto the name.
 */
#include "site/opened_folder.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>

#include "read/utf8_path.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace skald {

namespace {

// What a removal answers for an entry that is not a file: nothing to do for one that is not
// there, a refusal for a link or a folder.
std::string WhyNotRemoved(OpenedFolder::Entry entry) {
    // Both Remove methods deal with File and Other before asking here, so the default stands for
    // Missing, which counts as success.
    switch (entry) {
        case OpenedFolder::Entry::Link:
            return std::string(kLinkRefused);
        case OpenedFolder::Entry::Folder:
            return "It is a folder";
        default:
            return {};
    }
}

// Assigning this over a partly filled result also drops the bytes read so far.
FileBytes Failure(FileStatus status, std::string reason) {
    FileBytes result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// A temporary name beside `name` that no other run and no other write of this one takes: the
// file is made only if nothing is there, so that no file already there (a link, or another
// name of a file elsewhere) is ever opened for writing.
std::string TemporaryName(const std::string& name, unsigned long process) {
    // The counter is shared by all threads and folders of the process, and the process number
    // keeps two runs apart. The first write of "index.html" by process 4711 gets
    // ".index.html.skald-4711-0.tmp", the next one ends in "-1.tmp".
    static std::atomic<unsigned long> next{0};
    return "." + name + ".skald-" + std::to_string(process) + "-" + std::to_string(next++) + ".tmp";
}

// How many temporary names are tried before the write gives up.
constexpr int kTemporaryTries = 100;

}  // namespace

#if defined(_WIN32)

namespace {

std::wstring Wide(const std::string& utf8) {
    return PathOf(utf8).wstring();
}

// The common errors get fixed wordings; the others get the system's message.
std::string ReasonOfWindows(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "No such file or directory";
        case ERROR_ACCESS_DENIED:
            return "Permission denied";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "No space left on device";
        default: {
            std::string reason = std::system_category().message(static_cast<int>(error));
            // A system message may end in a full stop and a line break: "Access is denied.\r\n"
            // becomes "Access is denied".
            while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                                       reason.back() == '.' || reason.back() == ' '))
                reason.pop_back();
            return reason;
        }
    }
}

// Must be called before any other Win32 call, which could replace the last error.
std::string LastReason() {
    return ReasonOfWindows(GetLastError());
}

// A missing parent folder counts as missing too.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Opens a folder and keeps it from being moved or removed while the handle lives. Without
// `followLink` a reparse point is opened as itself, and refused.
HANDLE OpenFolderHandle(const std::wstring& path, bool followLink, std::string& reason) {
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // FILE_SHARE_DELETE is left out of the share mode, and that is what blocks moving or removing
    // the folder; others may still list it and change what it holds.
    const HANDLE handle =
        CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, while the callers and the destructor
    // test for null.
    if (handle == INVALID_HANDLE_VALUE) {
        reason = LastReason();
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // The attributes are asked of the open handle, not of the path, so they describe the very
    // object that was opened. `reason` doubles as the failure flag below and must come in empty.
    if (!GetFileInformationByHandle(handle, &info))
        reason = LastReason();
    else if (!followLink && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        reason = std::string(kLinkRefused);
    else if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        reason = "It is not a folder";
    if (reason.empty()) return handle;
    CloseHandle(handle);
    return nullptr;
}

}  // namespace

OpenedFolder::~OpenedFolder() {
    if (handle_) CloseHandle(handle_);
}

// The source is left with null, so that only one object closes the handle.
OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, nullptr)) {}

// The handle held before passes to `other`, whose destructor closes it.
OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(handle_, other.handle_);
    return *this;
}

bool OpenedFolder::IsOpen() const {
    return handle_ != nullptr;
}

// The entry is reached by its full path, which keeps meaning the same folder because handle_ holds
// it in place.
std::wstring OpenedFolder::PathOfEntry(const std::string& name) const {
    return path_ + L"\\" + Wide(name);
}

std::string OpenedFolder::Open(const std::string& path, bool& missing) {
    // Separators at the end go, but never below three characters: "C:\a\" becomes "C:\a", while
    // "C:\" stays, since "C:" alone would mean the current folder of that drive.
    std::wstring wide = Wide(path);
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    // The last error is read only when the attributes could not be had. An error other than a
    // missing path leaves `missing` false, and the opening below gives the reason.
    missing =
        GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES && IsMissing(GetLastError());
    if (missing) return "No such file or directory";
    std::string reason;
    // A link is followed here, since the user chose this path; Make and OpenSub pass false.
    handle_ = OpenFolderHandle(wide, true, reason);
    if (handle_) path_ = std::move(wide);
    return reason;
}

std::string OpenedFolder::Make(const std::string& path) {
    std::wstring wide = Wide(path);
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    // Fails if something is already there, so an existing folder is never taken for a new one.
    if (!CreateDirectoryW(wide.c_str(), nullptr)) return LastReason();
    std::string reason;
    handle_ = OpenFolderHandle(wide, false, reason);
    if (handle_) path_ = std::move(wide);
    return reason;
}

OpenedFolder::Entry OpenedFolder::EntryOf(const std::string& name) const {
    const DWORD attributes = GetFileAttributesW(PathOfEntry(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(GetLastError()) ? Entry::Missing : Entry::Other;
    // The link test comes before the folder test because a junction carries both attributes and
    // would otherwise pass for a folder.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return Entry::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Entry::Folder;
    return Entry::File;
}

std::string OpenedFolder::OpenSub(const std::string& name, bool make, OpenedFolder& sub) const {
    const std::wstring path = PathOfEntry(name);
    const Entry entry = EntryOf(name);
    if (entry == Entry::Link) return std::string(kLinkRefused);
    if (entry == Entry::Missing) {
        if (!make) return "No such file or directory";
        // Another thread or run may have made the folder since EntryOf looked. That is accepted,
        // and OpenFolderHandle then checks what is really there, as it does for an entry that is a
        // file.
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return LastReason();
    }
    std::string reason;
    const HANDLE handle = OpenFolderHandle(path, false, reason);
    if (!handle) return reason;
    // `sub` is touched only once everything has succeeded. The move swaps, so a folder `sub` held
    // before is closed when `opened` goes out of scope.
    OpenedFolder opened;
    opened.path_ = path;
    opened.handle_ = handle;
    sub = std::move(opened);
    return {};
}

// Names are appended to what the vector already holds, and those found before an error stay in it.
std::string OpenedFolder::Names(std::vector<std::string>& names) const {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return LastReason();
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8Of(std::filesystem::path(name)));
    } while (FindNextFileW(search, &found));
    // FindNextFileW returns false both at the end and on an error; only the last error tells them
    // apart, and it is taken before FindClose can change it.
    const DWORD error = GetLastError();
    FindClose(search);
    return error == ERROR_NO_MORE_FILES ? std::string() : ReasonOfWindows(error);
}

FileBytes OpenedFolder::Read(const std::string& name, std::uint64_t limit) const {
    // A reparse point is opened as itself and a folder can be opened too, so that each is refused
    // below with its own reason.
    const HANDLE file = CreateFileW(
        PathOfEntry(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return Failure(IsMissing(error) ? FileStatus::NotFound : FileStatus::CannotRead,
                       ReasonOfWindows(error));
    }
    FileBytes result;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        result = Failure(FileStatus::CannotRead, LastReason());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        result = Failure(FileStatus::CannotRead, std::string(kLinkRefused));
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
               GetFileType(file) != FILE_TYPE_DISK) {
        result = Failure(FileStatus::CannotRead, "It is not a regular file");
    } else if ((std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow) > limit) {
        result = Failure(
            FileStatus::TooLarge,
            TooLargeReason(std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow, limit));
    } else {
        result.status = FileStatus::Read;
        // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301. It has passed the
        // limit check, so the buffer never exceeds `limit`.
        result.bytes.resize(
            static_cast<std::size_t>(std::uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow));
        std::size_t filled = 0;
        while (filled < result.bytes.size()) {
            DWORD got = 0;
            // ReadFile counts in a DWORD, so one call asks for at most 1 GiB; a file of 2.5 GiB
            // takes at least three.
            const auto asked =
                static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - filled, 1u << 30));
            if (!ReadFile(file, result.bytes.data() + filled, asked, &got, nullptr)) {
                result = Failure(FileStatus::CannotRead, LastReason());
                break;
            }
            // The file has become shorter since its size was taken; the resize after the loop
            // drops the unfilled tail.
            if (got == 0) break;
            filled += got;
        }
        if (result.status == FileStatus::Read) result.bytes.resize(filled);
    }
    CloseHandle(file);
    return result;
}

std::string OpenedFolder::Write(const std::string& name, std::string_view bytes) const {
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // Only a name already taken leads to another try; any other error ends the loop at once.
    for (int tries = 0; tries < kTemporaryTries && file == INVALID_HANDLE_VALUE; ++tries) {
        temporary = PathOfEntry(TemporaryName(name, GetCurrentProcessId()));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) return LastReason();
    std::string reason;
    // Empty `bytes` skip the loop and still produce an empty file.
    for (std::size_t written = 0; written < bytes.size();) {
        DWORD put = 0;
        const auto asked =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(file, bytes.data() + written, asked, &put, nullptr) || put == 0) {
            reason = LastReason();
            break;
        }
        written += put;
    }
    // The file was opened without sharing, so it must be closed before it can be moved. An earlier
    // reason is kept over one from closing.
    if (!CloseHandle(file) && reason.empty()) reason = LastReason();
    if (reason.empty() && EntryOf(name) == Entry::Link) reason = std::string(kLinkRefused);
    // Without MOVEFILE_REPLACE_EXISTING a second write of the same name would fail.
    if (reason.empty() &&
        !MoveFileExW(temporary.c_str(), PathOfEntry(name).c_str(), MOVEFILE_REPLACE_EXISTING))
        reason = LastReason();
    // Whatever failed above, the temporary file goes and the old file under `name` is left as it
    // was.
    if (!reason.empty()) DeleteFileW(temporary.c_str());
    return reason;
}

std::string OpenedFolder::Remove(const std::string& name) const {
    const Entry entry = EntryOf(name);
    // An entry that could not be classified is still tried, so that the system gives the reason.
    if (entry != Entry::File && entry != Entry::Other) return WhyNotRemoved(entry);
    if (DeleteFileW(PathOfEntry(name).c_str()) || IsMissing(GetLastError())) return {};
    return LastReason();
}

#else

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

bool IsLinkRefusal(int error) {
    // Linux and macOS say ELOOP, the BSDs EMLINK.
    return error == ELOOP || error == EMLINK;
}

// Repeats a call that a signal interrupted. The call must return a negative number and set errno
// on failure; errno of the last try is left for the caller.
template <typename Call>
int Retried(Call call) {
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

OpenedFolder::~OpenedFolder() {
    // Descriptor 0 is valid, so -1 marks an object without a folder.
    if (fd_ >= 0) ::close(fd_);
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

bool OpenedFolder::IsOpen() const {
    return fd_ >= 0;
}

std::string OpenedFolder::Open(const std::string& path, bool& missing) {
    // Without O_NOFOLLOW a link named by the user is followed; O_DIRECTORY turns a plain file away
    // with ENOTDIR.
    fd_ = Retried([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    missing = fd_ < 0 && errno == ENOENT;
    if (fd_ >= 0) return {};
    return errno == ENOTDIR ? "It is not a folder" : Reason(errno);
}

std::string OpenedFolder::Make(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) return Reason(errno);
    // What was just made is opened only if it is still a folder and not a link put there.
    fd_ = Retried(
        [&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    if (fd_ >= 0) return {};
    return IsLinkRefusal(errno) ? std::string(kLinkRefused) : Reason(errno);
}

OpenedFolder::Entry OpenedFolder::EntryOf(const std::string& name) const {
    struct stat info {};
    // Only ENOENT means missing; an entry that cannot be looked at for another reason is Other.
    if (::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Other;
    if (S_ISLNK(info.st_mode)) return Entry::Link;
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    if (S_ISREG(info.st_mode)) return Entry::File;
    return Entry::Other;
}

std::string OpenedFolder::OpenSub(const std::string& name, bool make, OpenedFolder& sub) const {
    // Making comes first, without a look beforehand, and EEXIST is accepted: the opening below
    // decides whether what is there is a folder.
    if (make && ::mkdirat(fd_, name.c_str(), 0777) != 0 && errno != EEXIST) return Reason(errno);
    const int fd = Retried([&] {
        return ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) {
        // Saved because EntryOf makes a system call of its own, which may change errno.
        const int error = errno;
        // With O_DIRECTORY and O_NOFOLLOW together, Linux reports a link as ENOTDIR, so the entry
        // itself is asked as well.
        if (IsLinkRefusal(error) || EntryOf(name) == Entry::Link) return std::string(kLinkRefused);
        return error == ENOTDIR ? "It is not a folder" : Reason(error);
    }
    OpenedFolder opened;
    opened.fd_ = fd;
    sub = std::move(opened);
    return {};
}

std::string OpenedFolder::Names(std::vector<std::string>& names) const {
    // A descriptor of its own, so that the listing starts at the first entry every time.
    const int fd = Retried([&] { return ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return Reason(errno);
    // On success the listing owns the descriptor and closedir closes it; only on failure is it
    // closed by hand.
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        const int error = errno;
        ::close(fd);
        return Reason(error);
    }
    // readdir returns null both at the end and on an error, and only errno, cleared beforehand,
    // tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const int error = errno;
    ::closedir(listing);
    return error ? Reason(error) : std::string();
}

FileBytes OpenedFolder::Read(const std::string& name, std::uint64_t limit) const {
    // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; fstat then refuses both.
    const int fd = Retried([&] {
        return ::openat(fd_, name.c_str(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (fd < 0) {
        if (errno == ENOENT) return Failure(FileStatus::NotFound, Reason(errno));
        return Failure(FileStatus::CannotRead,
                       IsLinkRefusal(errno) ? std::string(kLinkRefused) : Reason(errno));
    }
    FileBytes result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = Failure(FileStatus::CannotRead, Reason(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Failure(FileStatus::CannotRead, "It is not a regular file");
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        result = Failure(FileStatus::TooLarge, TooLargeReason(info.st_size, limit));
    } else {
        result.status = FileStatus::Read;
        char chunk[1 << 14];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result = Failure(FileStatus::CannotRead, Reason(errno));
                break;
            }
            if (got == 0) break;
            // The file may grow after fstat, so the limit is checked again per chunk. With a limit
            // of 20000, 16384 bytes pass, but 5000 more make 21384 and fail; the real size is
            // unknown then, so limit + 1 is told.
            if (result.bytes.size() + static_cast<std::size_t>(got) > limit) {
                result = Failure(FileStatus::TooLarge, TooLargeReason(limit + 1, limit));
                break;
            }
            result.bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return result;
}

std::string OpenedFolder::Write(const std::string& name, std::string_view bytes) const {
    std::string temporary;
    int fd = -1;
    for (int tries = 0; tries < kTemporaryTries && fd < 0; ++tries) {
        temporary = TemporaryName(name, static_cast<unsigned long>(::getpid()));
        fd = Retried([&] {
            return ::openat(fd_, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Reason(errno);
    std::string reason;
    for (std::size_t written = 0; written < bytes.size();) {
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next call offers 6
        // from offset 4.
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write of zero bytes sets no errno, so it is told as a full disk.
            reason = Reason(put < 0 ? errno : ENOSPC);
            break;
        }
        written += static_cast<std::size_t>(put);
    }
    // Closing can bring up a delayed write error. EINTR is not counted and the call not repeated,
    // since the descriptor may already be released.
    if (::close(fd) != 0 && reason.empty() && errno != EINTR) reason = Reason(errno);
    // The rename would replace a link with the file, harmlessly; it is refused all the same,
    // as every link in the folder is.
    if (reason.empty() && EntryOf(name) == Entry::Link) reason = std::string(kLinkRefused);
    // The rename replaces an existing file in one step, both names being taken relative to the
    // held folder.
    if (reason.empty() && ::renameat(fd_, temporary.c_str(), fd_, name.c_str()) != 0)
        reason = errno == EISDIR ? "It is a folder" : Reason(errno);
    if (!reason.empty()) ::unlinkat(fd_, temporary.c_str(), 0);
    return reason;
}

std::string OpenedFolder::Remove(const std::string& name) const {
    const Entry entry = EntryOf(name);
    if (entry != Entry::File && entry != Entry::Other) return WhyNotRemoved(entry);
    // An entry that vanished after EntryOf looked counts as removed.
    if (::unlinkat(fd_, name.c_str(), 0) == 0 || errno == ENOENT) return {};
    return Reason(errno);
}

#endif

}  // namespace skald
