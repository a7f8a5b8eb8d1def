/*
 * Reads logs on several threads and adds them to one Standings in the order of the paths. The
 * reading threads only produce digests, which TakeInOrder hands to `add`, the one place that
 * changes the standings.
 */
#include "season/standings_pool.h"

#include <new>
#include <string>

#include "battle/battle_log.h"
#include "read/ordered_pool.h"
#include "read/usable_cores.h"

namespace skald {

namespace {

// A read that runs out of memory fails that log alone.
LogDigest ReadOne(const std::string& path, BattleRecords& scratch) {
    // Caught here, the failure becomes a digest like any other and is added at its log's place in
    // the order.
    try {
        return ReadLogDigest(path, scratch);
    } catch (const std::bad_alloc&) {
        LogDigest failed;
        failed.file = path;
        failed.status = FileStatus::CannotRead;
        failed.reason = std::string(kOutOfMemoryReason);
        return failed;
    }
}

bool Cancelled(const StandingsPoolSteps& steps) {
    return steps.cancelled && steps.cancelled->load();
}

}  // namespace

int PoolThreads(int threads) {
    return ThreadsFor(threads);
}

int AddLogsInParallel(const std::vector<std::string>& paths, Standings& standings,
                      const StandingsPoolSteps& steps) {
    // Each reading thread reads into records of its own, reused from log to log.
    auto reader = [&] {
        // The lambda is mutable because each read writes into the scratch records it owns.
        return [&paths, &steps, scratch = BattleRecords()](std::size_t log) mutable {
            if (steps.beforeEachLog) steps.beforeEachLog(static_cast<int>(log));
            return ReadOne(paths[log], scratch);
        };
    };
    auto add = [&](std::size_t log, const LogDigest& digest) {
        standings.Add(digest);
        // Indices start at 0 and arrive in order, so log 4 reports 5 added.
        if (steps.added) steps.added(digest, static_cast<int>(log + 1));
        return true;
    };
    return static_cast<int>(TakeInOrder(paths.size(), PoolThreads(steps.threads), reader, add,
                                        [&] { return Cancelled(steps); }));
}

}  // namespace skald
