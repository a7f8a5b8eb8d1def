/*
 * Times a set of subjects against each other and prints medians with quartiles. RunBenchmarks
 * parses the arguments, then either repeats one subject silently for an outside counter or has
 * RunInterleaved collect a table of milliseconds by subject and round. Every timing goes through
 * RunMs, which keeps preparation and checking off the clock. The table keeps its round order
 * because the ratios pair two subjects' times from the same round; SpreadOf therefore sorts a
 * copy. An exception from a subject ends the whole program run with status 1.
 */
#include "interleaved_runs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skald::bench {

namespace {

// The time is taken before check() runs, so a slow check costs nothing in the figure. If any of
// the three steps throws, no time is returned.
double RunMs(const Subject& subject) {
    subject.prepare();
    const auto start = std::chrono::steady_clock::now();
    subject.run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    subject.check();
    return took.count();
}

// The value at `fraction` of the sorted `values`, between neighbours.
double Quantile(const std::vector<double>& sorted, double fraction) {
    // Four values at fraction 0.25 give position 0.75: the first value plus three quarters of the
    // step to the second. An empty vector would wrap size() - 1 around, hence the precondition on
    // SpreadOf.
    const double at = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // Stops at the last value, so a single value is its own median and quartiles.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

const Subject* Find(const std::vector<Subject>& subjects, std::string_view name) {
    for (const Subject& s : subjects)
        if (s.name == name) return &s;
    return nullptr;
}

// Subtracting the vector's start from the pointer works because Find points into that same
// contiguous vector, not at a copy.
std::size_t IndexOf(const std::vector<Subject>& subjects, std::string_view name) {
    const Subject* subject = Find(subjects, name);
    if (!subject) throw std::runtime_error("no subject " + std::string(name));
    return static_cast<std::size_t>(subject - subjects.data());
}

void PrintLine(const char* kind, const std::string& name, const Spread& s) {
    std::printf("%s\t%s\t%.6g\t%.6g\t%.6g\n", kind, name.c_str(), s.median, s.low, s.high);
}

struct Arguments {
    int rounds = 0;
    std::string count;  // the subject to count, when counting
    long runs = 0;
};

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option takes a value, so one standing last is refused, whatever its name.
        if (i + 1 >= argc) return false;
        if (arg == "--rounds")
            args.rounds = std::atoi(argv[++i]);
        else if (arg == "--count")
            args.count = argv[++i];
        else if (arg == "--runs")
            args.runs = std::atol(argv[++i]);
        else
            return false;
    }
    return true;
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

std::vector<std::vector<double>> RunInterleaved(const std::vector<Subject>& subjects, int rounds,
                                                unsigned seed) {
    std::vector<std::vector<double>> ms(subjects.size());
    std::vector<std::size_t> order(subjects.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    for (const Subject& s : subjects) RunMs(s);  // warm caches and first allocations
    for (int round = 0; round < rounds; ++round) {
        // Only the running order is shuffled. Results are filed under the subject's own index, so
        // ms[i][r] is round r for every subject.
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order) ms[i].push_back(RunMs(subjects[i]));
    }
    return ms;
}

int RunBenchmarks(int argc, char** argv, const std::vector<Subject>& subjects,
                  const std::vector<std::pair<std::string, std::string>>& ratios,
                  int defaultRounds) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--count SUBJECT --runs K]\n", argv[0]);
        return 2;
    }
    try {
        if (!args.count.empty()) {
            const Subject* subject = Find(subjects, args.count);
            if (!subject) {
                std::fprintf(stderr, "%s: no subject %s\n", argv[0], args.count.c_str());
                return 2;
            }
            // The <= adds the warming run: K = 0 still runs once, and K = 10 runs 11 times, so
            // subtracting the two counts leaves exactly K runs.
            for (long i = 0; i <= args.runs; ++i) RunMs(*subject);
            return 0;
        }
        // Zero, a negative number or text that atoi reads as 0 falls back to the default.
        const int rounds = args.rounds > 0 ? args.rounds : defaultRounds;
        const auto ms = RunInterleaved(subjects, rounds, std::random_device{}());
        for (std::size_t i = 0; i < subjects.size(); ++i)
            PrintLine("figure", subjects[i].name, SpreadOf(ms[i]));
        for (const auto& [name, baseline] : ratios) {
            const auto& a = ms[IndexOf(subjects, name)];
            const auto& b = ms[IndexOf(subjects, baseline)];
            std::vector<double> within(a.size());
            // Divides round by round, not median by median: times 10 and 30 over 5 and 10 give
            // ratios 2 and 3, median 2.5, where the medians 20 and 7.5 would give 2.67.
            for (std::size_t r = 0; r < a.size(); ++r) within[r] = a[r] / b[r];
            PrintLine("ratio", name + "/" + baseline, SpreadOf(within));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}

}  // namespace skald::bench
