// The standings of 1,000, 10,000 and 100,000 generated battle logs, read on every core,
// against the same files split into lines by a plain loop on one core: each log opened, read
// whole and its line ends counted. The logs are generated once into a temporary folder from
// one template with varied names, clans, sides, winners, units and soldier fates (log i is the
// same whatever the count), and removed at the end.
//
// Rounds run the subjects and their baselines in turn, in a shuffled order; the figures are
// medians. Goals, with N reading threads (one per core):
//   standings of 10,000 and of 100,000 logs   at most 1.5 times the line split divided by N
//   peak memory after 100,000 logs            under 1 GB
//   cost per log                              flat: at 100,000 at most 1.25 times at 1,000
// With SKALD_BENCH_RESULTS set, the goals' rows are added to that file for scripts/bench.sh.
//
// Usage: standings_bench [--rounds R] [--largest N]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "generated_logs.h"
#include "read/file_bytes.h"
#include "season/standings.h"
#include "season/standings_pool.h"

namespace {

using namespace skald;
using skald::bench::LogFolder;
using skald::bench::SplitLines;
using Clock = std::chrono::steady_clock;

// The standings as skald-report makes them: every log added, then every table built.
std::size_t StandingsOf(const std::vector<std::string>& paths, int threads) {
    Standings standings;
    StandingsPoolSteps steps;
    steps.threads = threads;
    AddLogsInParallel(paths, standings, steps);
    return standings.Table().size() + standings.Clans().size() + standings.PlayerUnits().size() +
           standings.ClanUnits().size();
}

double Milliseconds(const std::function<void()>& run) {
    const Clock::time_point start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Quartile(std::vector<double> values, int which) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * static_cast<std::size_t>(which) / 4];
}

struct Figures {
    std::size_t logs = 0;
    double split = 0, pooled = 0, oneThread = 0;  // medians, ms
    std::vector<double> ratios;                   // pooled / (split / N), per round
};

Figures Measure(const LogFolder& folder, std::size_t logs, int threads, int rounds) {
    const std::vector<std::string> paths = folder.First(logs);
    std::vector<double> split, pooled, one, ratios;
    std::mt19937 shuffle(7);
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> order{0, 1, 2};
        std::shuffle(order.begin(), order.end(), shuffle);
        double s = 0, p = 0;
        for (int subject : order) {
            if (subject == 0) split.push_back(s = Milliseconds([&] { SplitLines(paths); }));
            if (subject == 1)
                pooled.push_back(p = Milliseconds([&] { StandingsOf(paths, threads); }));
            if (subject == 2) one.push_back(Milliseconds([&] { StandingsOf(paths, 1); }));
        }
        ratios.push_back(p / (s / threads));
    }
    return {paths.size(), Median(split), Median(pooled), Median(one), ratios};
}

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// goal, label, figure, unit, baseline label, baseline, ratio, q1, q3, limit
void Row(std::FILE* out, const std::string& goal, const std::string& label, double figure,
         const char* unit, const std::string& baseLabel, double base, double ratio, double q1,
         double q3, const char* limit) {
    if (!out) return;
    std::fprintf(out, "%s\t%s\t%.3f\t%s\t%s\t%.3f\t%.4f\t%.4f\t%.4f\t%s\n", goal.c_str(),
                 label.c_str(), figure, unit, baseLabel.c_str(), base, ratio, q1, q3, limit);
}

std::string Count(std::size_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    std::size_t largest = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--largest")
            largest = static_cast<std::size_t>(std::max(1000, std::atoi(argv[i + 1])));
    }
    const int threads = PoolThreads(0);
    std::printf("generating %s logs...\n", Count(largest).c_str());
    std::fflush(stdout);
    const LogFolder folder(static_cast<int>(largest));
    const char* resultsPath = std::getenv("SKALD_BENCH_RESULTS");
    std::FILE* results = resultsPath ? std::fopen(resultsPath, "a") : nullptr;

    std::printf("%10s %12s %14s %14s %10s %12s %12s\n", "logs", "split ms", "standings ms",
                "one thread ms", "ratio", "us/log", "us/log 1 thr");
    std::vector<Figures> all;
    for (std::size_t logs : {std::size_t{1000}, std::size_t{10000}, largest}) {
        if (logs > largest || (!all.empty() && all.back().logs == logs)) continue;
        const Figures f =
            Measure(folder, logs, threads, logs >= 100000 ? std::min(rounds, 3) : rounds);
        all.push_back(f);
        std::printf("%10s %12.1f %14.1f %14.1f %10.3f %12.2f %12.2f\n", Count(logs).c_str(),
                    f.split, f.pooled, f.oneThread, Median(f.ratios), 1000 * f.pooled / logs,
                    1000 * f.oneThread / logs);
        std::fflush(stdout);
        if (logs < 10000) continue;
        const std::string goal = "standings, " + Count(logs) + " logs";
        Row(results, goal, "standings on " + std::to_string(threads) + " cores", f.pooled, "ms",
            "line split / " + std::to_string(threads), f.split / threads, Median(f.ratios),
            Quartile(f.ratios, 1), Quartile(f.ratios, 3), "1.5");
        Row(results, goal, "standings on one thread", f.oneThread, "ms", "line split", f.split,
            f.oneThread / f.split, f.oneThread / f.split, f.oneThread / f.split, "-");
    }
    const double peakMb = PeakResidentKb() / 1024.0;
    std::printf("threads: %d; peak resident memory after %s logs: %.1f MB\n", threads,
                Count(largest).c_str(), peakMb);
    Row(results, "standings, memory", "peak after " + Count(largest) + " logs", peakMb, "MB",
        "1 GB", 1024, peakMb / 1024, peakMb / 1024, peakMb / 1024, "1");
    const double first = all.front().pooled / all.front().logs;
    const double last = all.back().pooled / all.back().logs;
    Row(results, "standings, cost per log", "at " + Count(all.back().logs), 1000 * last, "us",
        "at " + Count(all.front().logs), 1000 * first, last / first, last / first, last / first,
        "1.25");
    if (results) std::fclose(results);
    return 0;
}
