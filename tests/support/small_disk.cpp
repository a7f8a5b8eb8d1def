/*
 * Mounts a tmpfs of the given size on a temporary folder and takes both away at destruction. If
 * that isn't possible, the object still exists but only holds the reason, so ask Mounted() before
 * using it.
 */
#include "small_disk.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace skald::test {

SmallDisk::SmallDisk(std::size_t bytes) {
#if defined(__linux__)
    if (::geteuid() != 0) {
        whyNot_ = "a small disk needs root to mount a tmpfs; not running as root";
        return;
    }
    // Process id and counter keep apart the disks of parallel runs and of one process.
    static std::atomic<int> next{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skald-small-disk-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        // Built before the removal, which may change errno.
        whyNot_ = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
        std::filesystem::remove(path_, error);
        return;
    }
    mounted_ = true;
#else
    (void)bytes;
    whyNot_ = "a small disk is mounted on Linux only";
#endif
}

SmallDisk::~SmallDisk() {
#if defined(__linux__)
    // Unmounted first, since a mount point in use can't be removed; MNT_DETACH works even while a
    // file on it is open.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove(path_, error);
#endif
}

// Call only when mounted, or the file grows on the ordinary disk. Writes blocks of 4096 bytes
// until one fails.
void SmallDisk::Fill() const {
    std::ofstream filler(path_ / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
}

}  // namespace skald::test
