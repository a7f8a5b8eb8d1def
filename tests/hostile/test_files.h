// Files the hostile tests read: the fixtures of tests/fixtures/hostile and the demo logs.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "read/battle_log_folder.h"
#include "read/utf8_path.h"

namespace skald::test {

inline std::filesystem::path HostileFixture(const std::string& name) {
    return std::filesystem::path(SKALD_FIXTURES) / "hostile" / name;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The smallest battle log of the demo folder, or nothing when the folder holds none.
inline std::optional<std::filesystem::path> SmallestDemoLog() {
    std::optional<std::filesystem::path> best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(SKALD_DEMO, ec)) {
        if (!entry.is_regular_file() || !IsBattleLogName(Utf8Of(entry.path().filename()))) continue;
        if (!best || entry.file_size() < std::filesystem::file_size(*best)) best = entry.path();
    }
    return best;
}

}  // namespace skald::test
