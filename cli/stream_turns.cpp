/*
 * Holds stream readers back by one shared mark, the lowest log not yet settled, which moves past
 * logs settled ahead of it as soon as it reaches them.
 */
#include "stream_turns.h"

namespace skald::cli {

void StreamTurns::Settle(std::size_t log) {
    settled_[log] = true;
    while (firstOpen_ < settled_.size() && settled_[firstOpen_]) ++firstOpen_;
}

void StreamTurns::IsFile(std::size_t log) {
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        const std::size_t before = firstOpen_;
        Settle(log);
        moved = firstOpen_ != before;
    }
    // While the mark stands still, no waiter's condition can have changed.
    if (moved) turn_.notify_all();
}

void StreamTurns::AwaitTurn(std::size_t log) {
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [&] { return firstOpen_ >= log; });
}

void StreamTurns::StreamRead(std::size_t log) {
    {
        std::lock_guard lock(mutex_);
        Settle(log);
    }
    turn_.notify_all();
}

}  // namespace skald::cli
