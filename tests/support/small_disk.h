// A disk that fills up: a file system of a few hundred kilobytes of the test's own, to show
// what a write does when no space is left. It takes a tmpfs mounted for the test, which only
// root may mount; elsewhere there is none, and the test says why it is skipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace skald::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = 200 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Whether the disk is there; else why not (for GTEST_SKIP).
    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    // The disk's top folder.
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file that takes all the space left.
    void Fill() const;

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace skald::test
