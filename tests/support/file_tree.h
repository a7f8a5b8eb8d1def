// A folder's whole content as one value, to show that nothing in it changed: every entry by
// its path, a file with its bytes, a link with where it leads, a folder as itself. Links are
// never followed.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

namespace skald::test {

using FileTree = std::map<std::string, std::string>;

inline FileTree TreeOf(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    FileTree tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), root);
        const fs::file_status status = it->symlink_status();
        if (fs::is_symlink(status)) {
            tree[relative.string()] = "link to " + fs::read_symlink(it->path()).string();
        } else if (fs::is_directory(status)) {
            tree[relative.string()] = "folder";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            tree[relative.string()] = "file: " + bytes.str();
        }
    }
    return tree;
}

}  // namespace skald::test
