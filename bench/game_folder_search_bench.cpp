// The search for the game's folder in a prefix far larger than any player's: a drive_c of
// 111,110 folders (ten in each folder, five levels deep, and a chain of twelve more levels
// under the first), with the game's folder the last one by name at the fifth level.
//
//   BM_FindGameFolder           the search as skald runs it: its budget of 300 ms holds
//                               however large the tree (goal: real time at most 300 ms)
//   BM_FindGameFolderUnbounded  the same six levels with no budget: what reading the whole
//                               tree costs on this machine, the baseline of the first
//
// The tree is made once, in the system's temporary folder, and removed at the end; making it
// takes a few seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "host/game_folder_search.h"
#include "read/unit_prod_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFanOut = 10;
constexpr int kLevels = 5;
constexpr int kChain = 12;

void MakeLevel(const fs::path& folder, int level) {
    if (level == kLevels) return;
    for (int i = 0; i < kFanOut; ++i) {
        const fs::path inside = folder / ("folder " + std::to_string(i));
        fs::create_directory(inside);
        MakeLevel(inside, level + 1);
    }
}

class DeepPrefix {
public:
    DeepPrefix() {
        root_ = fs::temp_directory_path() /
                ("skald_deep_prefix_" + std::to_string(std::random_device()()));
        const fs::path drive = DriveC();
        fs::create_directories(drive);
        MakeLevel(drive, 0);
        fs::path chain = drive / "folder 0";
        for (int i = 0; i < kChain; ++i) fs::create_directory(chain /= "deeper");
        const fs::path game = drive / "folder 9/folder 9/folder 9/folder 9/folder 9";
        std::ofstream(game / std::string(skald::kUnitProdFileName)) << "DATA START\r\n";
        std::ofstream(game / "internet_2003-06-14_2130.log") << "Date:: 14/06/03\r\n";
    }
    ~DeepPrefix() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path DriveC() const { return root_ / "drive_c"; }

private:
    fs::path root_;
};

const DeepPrefix& Prefix() {
    static const DeepPrefix prefix;
    return prefix;
}

void Search(benchmark::State& state, const skald::GameFolderLimits& limits) {
    const std::vector<fs::path> roots = {Prefix().DriveC()};
    skald::GameFolderFound found;
    for (auto _ : state) {
        found = skald::FindGameFolder(roots, limits);
        benchmark::DoNotOptimize(found);
    }
    state.counters["folders_read"] = static_cast<double>(found.foldersRead);
    state.counters["found"] = found.folder ? 1 : 0;
    state.counters["out_of_time"] = found.outOfTime ? 1 : 0;
}

void BM_FindGameFolder(benchmark::State& state) {
    Search(state, {});
}
BENCHMARK(BM_FindGameFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FindGameFolderUnbounded(benchmark::State& state) {
    Search(state, {.budget = std::chrono::hours(1)});
}
BENCHMARK(BM_FindGameFolderUnbounded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
