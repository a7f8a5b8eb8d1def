// File names travel through the tool as UTF-8 texts on every system; these convert them to
// and from the paths of the file system, so that no system's own code page is ever guessed.
#pragma once

#include <filesystem>
#include <string>

namespace skald {

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace skald
