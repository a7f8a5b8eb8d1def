// How a batch of battle logs went: how many were read (those with warnings among them), how
// many of those warned, how many could not be read.
#pragma once

#include <string>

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

// "3 logs read, 1 with warnings, 1 failed".
std::string LogCountsText(const LogCounts& counts);

}  // namespace skald
