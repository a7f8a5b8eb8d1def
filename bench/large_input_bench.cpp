// Reading very large hostile files: 25, 50 and 100 MB of random bytes, and the same sizes of
// one single line. Each is read in full as a click on it reads it (ReadBattleLog, both
// passes, tally and War Belt report). Reported per input: seconds per MB (flat across the
// sizes when the read is linear; the fitted complexity says the same) and the peak memory
// the read needed per MB of input.
//
// The single line starts with "Battle Terminated How?:: ", so that the whole line is a value
// the reader stores, in both passes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "read/battle_records.h"

namespace {

using namespace skald;

constexpr std::size_t kMB = 1 << 20;

enum class Input { RandomBytes, NoLineBreak };

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() /
                 ("skald-large-input-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Writes the input once, in chunks, so that the benchmark never holds it beside the read.
std::filesystem::path InputFile(Input input, std::size_t megabytes) {
    const auto path = Folder() / ((input == Input::RandomBytes ? "random_" : "one_line_") +
                                  std::to_string(megabytes) + "MB.log");
    if (std::filesystem::exists(path)) return path;
    std::mt19937_64 random(megabytes * 2 + (input == Input::NoLineBreak));
    std::ofstream out(path, std::ios::binary);
    std::vector<char> chunk(kMB);
    std::size_t written = 0;
    if (input == Input::NoLineBreak) {
        constexpr std::string_view key = "Battle Terminated How?:: ";
        out.write(key.data(), key.size());
        written = key.size();
    }
    while (written < megabytes * kMB) {
        for (std::size_t i = 0; i < chunk.size(); i += 8) {
            const std::uint64_t bits = random();
            for (std::size_t b = 0; b < 8; ++b) {
                char c = static_cast<char>(bits >> (8 * b));
                if (input == Input::NoLineBreak && (c == '\r' || c == '\n')) c = ' ';
                chunk[i + b] = c;
            }
        }
        const std::size_t n = std::min(chunk.size(), megabytes * kMB - written);
        out.write(chunk.data(), static_cast<std::streamsize>(n));
        written += n;
    }
    return path;
}

// Resident memory in kB from /proc/self/status ("VmRSS", "VmHWM"); -1 where there is none.
long long StatusKilobytes(std::string_view field) {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stoll(line.substr(field.size() + 1));
#endif
    (void)field;
    return -1;
}

// Starts a new peak: Linux resets VmHWM to the current RSS when 5 is written to clear_refs.
bool ResetPeak() {
#if defined(__linux__)
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
#else
    return false;
#endif
}

long long PeakKilobytes() {
    const long long hwm = StatusKilobytes("VmHWM");
    if (hwm >= 0) return hwm;
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
#else
    return -1;
#endif
}

void ReadLargeFile(benchmark::State& state, Input input) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const std::string path = InputFile(input, megabytes).string();
#if defined(__GLIBC__)
    malloc_trim(0);  // what an earlier run freed is no longer resident, so it counts again
#endif
    const bool peakReset = ResetPeak();
    const long long before = StatusKilobytes("VmRSS");
    // Far beyond the size the tools read: the reader's own cost, past the size limit.
    ReadOptions unlimited;
    unlimited.fileLimit = UINT64_MAX;
    for (auto _ : state) {
        BattleRecords records;
        CoreHost host;
        const BattleLogRead read = ReadBattleLog(path, records, host, unlimited);
        if (read.status != FileStatus::Read) state.SkipWithError(read.reason.c_str());
        benchmark::DoNotOptimize(records.summary.terminatedHow.data());
    }
    const long long peak = PeakKilobytes();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * megabytes * kMB));
    state.SetComplexityN(static_cast<std::int64_t>(megabytes));
    state.counters["s_per_MB"] = benchmark::Counter(
        static_cast<double>(megabytes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The memory the read needed above what the process held before it, per MB of input.
    if (peakReset && before >= 0 && peak >= 0)
        state.counters["peak_MB_per_MB"] =
            static_cast<double>(peak - before) / 1024.0 / static_cast<double>(megabytes);
    else if (peak >= 0)
        state.counters["peak_MB_per_MB"] =
            static_cast<double>(peak) / 1024.0 / static_cast<double>(megabytes);
}

void BM_RandomBytes(benchmark::State& state) {
    ReadLargeFile(state, Input::RandomBytes);
}
void BM_NoLineBreak(benchmark::State& state) {
    ReadLargeFile(state, Input::NoLineBreak);
}

BENCHMARK(BM_RandomBytes)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(BM_NoLineBreak)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
