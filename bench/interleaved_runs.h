// Benchmarks that hold still on a shared machine: a subject and its baselines run in one
// program, one run of each per round and in a new random order every round, so that a
// change in the machine's load falls on all of them alike. Each figure is the median of its
// rounds, printed with its spread (the quartiles); each ratio is the median of the ratios
// within a round, with their quartiles.
//
// A program built on RunBenchmarks understands
//
//   --rounds N             rounds to run (each subject once a round)
//   --count NAME --runs K  runs the subject NAME K times after one run to warm it, and
//                          prints nothing: for an instruction counter (perf stat, callgrind)
//                          run once with K and once with 0 runs, the difference over K is
//                          the count of one run
//
// and prints one tab-separated line per figure and per ratio it was asked for:
//
//   figure  <name>  <median ms>  <first quartile>  <third quartile>
//   ratio   <name>/<baseline>  <median>  <first quartile>  <third quartile>
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skald::bench {

struct Subject {
    std::string name;
    std::function<void()> run;  // one run, timed; throws std::runtime_error when it fails
    std::function<void()> prepare = [] {};  // before each run, not timed
    std::function<void()> check = [] {};    // after each run, not timed; throws when wrong
};

struct Spread {
    double median = 0;
    double low = 0;   // first quartile
    double high = 0;  // third quartile
};

// The median and quartiles of `values` (not empty).
Spread SpreadOf(std::vector<double> values);

// One run of every subject per round, `rounds` rounds, a fresh random order each round
// (from `seed`); the milliseconds of every run, by subject.
std::vector<std::vector<double>> RunInterleaved(const std::vector<Subject>& subjects, int rounds,
                                                unsigned seed);

// The main() of a benchmark program: the subjects, the ratios to print (subject name,
// baseline name) and the rounds when none are asked for. Returns the exit status.
int RunBenchmarks(int argc, char** argv, const std::vector<Subject>& subjects,
                  const std::vector<std::pair<std::string, std::string>>& ratios,
                  int defaultRounds);

}  // namespace skald::bench
