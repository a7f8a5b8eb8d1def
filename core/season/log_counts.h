// How a batch of battle logs went: how many were read (those with warnings among them), how
// many of those warned, how many could not be read.
#pragma once

#include <string>
#include <string_view>

namespace skald {

struct LogCounts {
    int read = 0;
    int withWarnings = 0;
    int failed = 0;

    void CountRead(bool warned) {
        ++read;
        if (warned) ++withWarnings;
    }
    void CountFailure() { ++failed; }
};

// A count and its noun, plural unless the count is 1: "1 log", "12 warnings"; `plural` for a
// noun that does not take an "s" ("aliases").
std::string CountedText(long long n, std::string_view noun, std::string_view plural = {});

// "3 logs read, 1 with warnings, 1 failed".
std::string LogCountsText(const LogCounts& counts);

}  // namespace skald
