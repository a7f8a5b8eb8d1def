// Generated battle logs for the benchmarks of many logs: one template with varied names,
// clans, sides, winners, units and soldier fates (log i is the same whatever the count, about
// 7 KB), written into a temporary folder and removed at the end; and the one-core baseline
// they are measured against, every file read whole and its line ends counted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace skald::bench {

// Log `index`: a battle of 2 to 6 players, 2 to 5 units each, 5 to 25 soldiers a unit, with
// a player's name numbered so that names keep coming as logs do.
std::string GeneratedLog(int index);

// A folder of `logs` generated logs, internet_000000.log on, removed when it goes.
class LogFolder {
public:
    explicit LogFolder(int logs);
    ~LogFolder();
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;

    // The first `count` logs, by name.
    std::vector<std::string> First(std::size_t count) const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::vector<std::string> paths_;
};

// The baseline: every file read whole and its line ends counted, one after another.
long long SplitLines(const std::vector<std::string>& paths);

}  // namespace skald::bench
