#include "season/standings_pool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "battle/battle_log.h"

namespace skald {

namespace {

// Logs read ahead of the next one to add, per thread: enough that no thread waits for a
// slow log to be added, few enough that the digests in hand stay small.
constexpr std::size_t kAheadPerThread = 4;

// The logs in hand between the reading threads and the adding one: slot i % size holds the
// digest of log i once read, until it is added.
class Hand {
public:
    Hand(std::size_t logs, std::size_t size) : logs_(logs), slots_(size) {}

    // The next log to read, or none when every log is taken or the read stopped. Waits while
    // the hand is full.
    std::optional<std::size_t> Take() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        room_.wait(lock,
                   [&] { return stopped_ || next_ >= logs_ || next_ < added_ + slots_.size(); });
        --waiting_;
        if (stopped_ || next_ >= logs_) return std::nullopt;
        return next_++;
    }

    void Put(std::size_t log, LogDigest digest) {
        bool awaited = false;
        {
            std::lock_guard lock(mutex_);
            slots_[log % slots_.size()] = std::move(digest);
            awaited = log == added_;
        }
        // Only the adding thread waits, and only for the next log in order: a wake-up for
        // any other would send it back to sleep.
        if (awaited) read_.notify_one();
    }

    // The digest of log `added`, the next in order, once it was read.
    LogDigest Next(std::size_t log) {
        std::unique_lock lock(mutex_);
        std::optional<LogDigest>& slot = slots_[log % slots_.size()];
        read_.wait(lock, [&] { return slot.has_value(); });
        LogDigest digest = std::move(*slot);
        slot.reset();
        return digest;
    }

    void Added(std::size_t count) {
        bool waiting = false;
        {
            std::lock_guard lock(mutex_);
            added_ = count;
            waiting = waiting_ > 0;
        }
        if (waiting) room_.notify_one();  // one log added makes room for one more
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        room_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable room_, read_;
    const std::size_t logs_;
    std::vector<std::optional<LogDigest>> slots_;
    std::size_t next_ = 0;   // the next log to take
    std::size_t added_ = 0;  // logs added so far
    int waiting_ = 0;        // reading threads waiting for room
    bool stopped_ = false;
};

// A read that runs out of memory fails that log alone.
LogDigest ReadOne(const std::string& path, BattleRecords& scratch) {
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

void ReadLogs(const std::vector<std::string>& paths, Hand& hand, const StandingsPoolSteps& steps) {
    BattleRecords scratch;
    while (const std::optional<std::size_t> log = hand.Take()) {
        if (steps.beforeEachLog) steps.beforeEachLog(static_cast<int>(*log));
        hand.Put(*log, ReadOne(paths[*log], scratch));
    }
}

bool Cancelled(const StandingsPoolSteps& steps) {
    return steps.cancelled && steps.cancelled->load();
}

// The logs read and added one after the other, as the pool would add them.
int AddLogsOnThisThread(const std::vector<std::string>& paths, Standings& standings,
                        const StandingsPoolSteps& steps) {
    BattleRecords scratch;
    int added = 0;
    for (std::size_t i = 0; i < paths.size() && !Cancelled(steps); ++i) {
        if (steps.beforeEachLog) steps.beforeEachLog(static_cast<int>(i));
        const LogDigest log = ReadOne(paths[i], scratch);
        if (Cancelled(steps)) break;
        standings.Add(log);
        ++added;
        if (steps.added) steps.added(log, added);
    }
    return added;
}

}  // namespace

int PoolThreads(int threads) {
    if (threads > 0) return threads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int AddLogsInParallel(const std::vector<std::string>& paths, Standings& standings,
                      const StandingsPoolSteps& steps) {
    const auto threads = static_cast<std::size_t>(PoolThreads(steps.threads));
    Hand hand(paths.size(), threads * kAheadPerThread);
    std::vector<std::jthread> readers;
    try {
        for (std::size_t t = 0; t < std::min(threads, paths.size()); ++t)
            readers.emplace_back([&] { ReadLogs(paths, hand, steps); });
    } catch (const std::system_error&) {
        // The system gives no more threads (a limit on processes or on memory): the readers
        // that started read all the logs, and with none the calling thread reads them.
    }
    if (readers.empty() && !paths.empty()) return AddLogsOnThisThread(paths, standings, steps);
    // However the adding ends, the readers are told to stop before they are joined.
    struct StopOnExit {
        Hand& hand;
        ~StopOnExit() { hand.Stop(); }
    } stopOnExit{hand};

    std::size_t added = 0;
    while (added < paths.size() && !Cancelled(steps)) {
        const LogDigest log = hand.Next(added);
        if (Cancelled(steps)) break;
        standings.Add(log);
        hand.Added(++added);
        if (steps.added) steps.added(log, static_cast<int>(added));
    }
    return static_cast<int>(added);
}

}  // namespace skald
