// Pipes, devices and standard input among logs read on several threads are read one after
// another in the order of the arguments, as when one thread reads them all: a user who feeds
// two named pipes in turn, or names standard input twice, sees them read in that order. Files
// are read whenever a thread is free.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace skald::cli {

class StreamTurns {
public:
    explicit StreamTurns(std::size_t logs) : settled_(logs, false) {}

    // Log `log` is a file: it holds up no stream after it.
    void IsFile(std::size_t log);
    // Log `log` is a stream: waits until every log before it is a file or a stream read.
    void AwaitTurn(std::size_t log);
    // The stream `log` has been read (or failed): the next one may be.
    void StreamRead(std::size_t log);

private:
    void Settle(std::size_t log);  // with mutex_ held

    std::mutex mutex_;
    std::condition_variable turn_;
    std::vector<bool> settled_;  // a file, or a stream read
    std::size_t firstOpen_ = 0;  // every log before it is settled
};

}  // namespace skald::cli
