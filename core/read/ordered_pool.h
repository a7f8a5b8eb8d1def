// Items worked on by several threads and taken in their order: item i is worked on by
// whichever thread is free, and handed to the calling thread in the order of i, so that what
// the caller does with the results (adding them up, writing them out) comes out exactly as if
// the items had been worked on one after another. Only a few results ahead of the next one to
// take are held at any time, so memory does not grow with the number of items.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace skald {

// Results held ahead of the next one to take, per thread: enough that no thread waits for a
// slow item to be taken, few enough that the results in hand stay small.
inline constexpr std::size_t kAheadPerThread = 4;

// The results in hand between the working threads and the taking one: slot i % size holds
// the result of item i once worked on, until it is taken.
template <typename Result>
class OrderedHand {
public:
    OrderedHand(std::size_t items, std::size_t size) : items_(items), slots_(size) {}

    // The next item to work on, or none when every item is taken or the work stopped. Waits
    // while the hand is full.
    std::optional<std::size_t> Take() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        room_.wait(lock,
                   [&] { return stopped_ || next_ >= items_ || next_ < taken_ + slots_.size(); });
        --waiting_;
        if (stopped_ || next_ >= items_) return std::nullopt;
        return next_++;
    }

    void Put(std::size_t item, Result result) {
        bool awaited = false;
        {
            std::lock_guard lock(mutex_);
            slots_[item % slots_.size()] = std::move(result);
            awaited = item == taken_;
        }
        // Only the taking thread waits, and only for the next item in order: a wake-up for
        // any other would send it back to sleep.
        if (awaited) done_.notify_one();
    }

    // The result of `item`, the next in order, once it was worked on.
    Result Next(std::size_t item) {
        std::unique_lock lock(mutex_);
        std::optional<Result>& slot = slots_[item % slots_.size()];
        done_.wait(lock, [&] { return slot.has_value(); });
        Result result = std::move(*slot);
        slot.reset();
        return result;
    }

    void Taken(std::size_t count) {
        bool waiting = false;
        {
            std::lock_guard lock(mutex_);
            taken_ = count;
            waiting = waiting_ > 0;
        }
        if (waiting) room_.notify_one();  // one item taken makes room for one more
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
    std::condition_variable room_, done_;
    const std::size_t items_;
    std::vector<std::optional<Result>> slots_;
    std::size_t next_ = 0;   // the next item to work on
    std::size_t taken_ = 0;  // items taken so far
    int waiting_ = 0;        // working threads waiting for room
    bool stopped_ = false;
};

// Works on items 0 to count - 1 with `threads` threads and takes their results in order.
// `makeWorker()` runs once on each working thread and gives the function that works on one
// item there (`worker(i)`, returning its result), so that each thread keeps scratch space of
// its own. `take(i, result)` runs on the calling thread for i = 0, 1, ... in order and
// returns false to take no more; `stopped()` is asked before each result is awaited and once
// more when it has come. With one thread, or when the system gives none (a limit on
// processes or on memory), the items are worked on by the calling thread itself, one after
// another. Returns the number of items taken. The worker must not throw.
template <typename MakeWorker, typename Take, typename Stopped>
std::size_t TakeInOrder(std::size_t count, int threads, MakeWorker makeWorker, Take take,
                        Stopped stopped) {
    auto onThisThread = [&] {
        auto worker = makeWorker();
        std::size_t taken = 0;
        while (taken < count && !stopped()) {
            auto result = worker(taken);
            if (stopped() || !take(taken, std::move(result))) break;
            ++taken;
        }
        return taken;
    };
    if (threads <= 1 || count <= 1) return onThisThread();
    using Worker = decltype(makeWorker());
    using Result = std::decay_t<decltype(std::declval<Worker&>()(std::size_t{}))>;
    const auto workers = std::min(static_cast<std::size_t>(threads), count);
    OrderedHand<Result> hand(count, workers * kAheadPerThread);
    std::vector<std::jthread> running;
    running.reserve(workers);
    try {
        for (std::size_t t = 0; t < workers; ++t)
            running.emplace_back([&] {
                auto worker = makeWorker();
                while (const std::optional<std::size_t> item = hand.Take())
                    hand.Put(*item, worker(*item));
            });
    } catch (const std::system_error&) {
        // The threads that started work on every item.
    }
    if (running.empty()) return onThisThread();
    // However the taking ends, the workers are told to stop before they are joined.
    struct StopOnExit {
        OrderedHand<Result>& hand;
        ~StopOnExit() { hand.Stop(); }
    } stopOnExit{hand};

    std::size_t taken = 0;
    while (taken < count && !stopped()) {
        Result result = hand.Next(taken);
        if (stopped() || !take(taken, std::move(result))) break;
        hand.Taken(++taken);
    }
    return taken;
}

}  // namespace skald
