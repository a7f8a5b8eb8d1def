// Reading battle logs into the standings with every core at work: a pool of threads, each
// reading into records of its own, while the calling thread adds what they read to the
// standings in the order of the paths. The standings come out exactly as if the logs were
// added one by one; only a few logs ahead of the last one added are held at any time, so
// memory does not grow with the number of logs.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "season/battle_digest.h"
#include "season/standings.h"

namespace skald {

struct StandingsPoolSteps {
    // Reading threads; 0 for one per CPU the process may run on.
    int threads = 0;
    // Checked before each log is added: once set, no more logs are added.
    const std::atomic<bool>* cancelled = nullptr;
    // Runs on a reading thread before log `index` (0-based) is read; a test holds the read
    // there to look at what is shown meanwhile.
    std::function<void(int index)> beforeEachLog;
    // Runs on the calling thread once each log has been added, in the order of the paths,
    // with the number of logs added so far.
    std::function<void(const LogDigest& log, int added)> added;
};

// The number of reading threads `threads` asks for on this machine: itself when above 0,
// else one per CPU the process may run on (at least one).
int PoolThreads(int threads);

// Reads the logs at `paths` and adds them to `standings` in their order. Returns how many
// were added: all of them unless cancelled.
int AddLogsInParallel(const std::vector<std::string>& paths, Standings& standings,
                      const StandingsPoolSteps& steps = {});

}  // namespace skald
