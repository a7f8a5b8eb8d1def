// A folder tree made for one test and removed after it, described line by line:
//   "a/b/"              a folder (and the folders above it)
//   "a/b/file.txt"      an empty file
//   "a/b/file.txt @60"  the same, last written 60 seconds after the tree's reference time
//   "a/link -> ../c"    a symlink (the target as written, relative to the link's folder)
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>

namespace skald::test {

class TempTree {
public:
    explicit TempTree(std::initializer_list<std::string> lines = {}) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::random_device random;
        root_ =
            std::filesystem::temp_directory_path() /
            ("skald_" + std::string(info ? info->name() : "tree") + "_" + std::to_string(random()));
        std::filesystem::create_directories(root_);
        root_ = std::filesystem::canonical(root_);
        for (const std::string& line : lines) Add(line);
    }
    ~TempTree() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    void Add(const std::string& line) {
        namespace fs = std::filesystem;
        if (const size_t arrow = line.find(" -> "); arrow != std::string::npos) {
            const fs::path link = root_ / line.substr(0, arrow);
            fs::create_directories(link.parent_path());
            fs::create_symlink(line.substr(arrow + 4), link);
            return;
        }
        if (line.ends_with('/')) {
            fs::create_directories(root_ / line);
            return;
        }
        const size_t at = line.find(" @");
        const fs::path file = root_ / line.substr(0, at);
        fs::create_directories(file.parent_path());
        std::ofstream(file).put('\n');
        if (at != std::string::npos)
            fs::last_write_time(file,
                                kReference + std::chrono::seconds(std::stoi(line.substr(at + 2))));
    }

private:
    static inline const std::filesystem::file_time_type kReference =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::path root_;
};

}  // namespace skald::test
