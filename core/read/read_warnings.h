// What a reader tells about input it had to skip, cut short or hold at a limit.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace skald {

struct ReadWarning {
    int line = 0;         // 1-based line of the input the warning is about
    std::string message;  // a plain sentence, ASCII only
};

// The warnings of one read. A hostile file can hold a warning on every line, so only the
// first kListed are kept; the rest are counted.
struct ReadWarnings {
    static constexpr std::size_t kListed = 1000;

    std::vector<ReadWarning> items;
    long long omitted = 0;
    int firstOmittedLine = 0;

    void Add(int line, std::string message) {
        if (items.size() < kListed) {
            items.push_back({line, std::move(message)});
        } else if (omitted++ == 0) {
            firstOmittedLine = line;
        }
    }

    // The kept warnings, then one that counts the others, if any.
    std::vector<ReadWarning> Listing() const& { return Counted(items); }
    // The same, moving the kept warnings out.
    std::vector<ReadWarning> Listing() && { return Counted(std::move(items)); }

private:
    std::vector<ReadWarning> Counted(std::vector<ReadWarning> all) const {
        if (omitted > 0)
            all.push_back({firstOmittedLine,
                           std::to_string(omitted) + " more warnings from here on are not listed"});
        return all;
    }
};

// Adds a warning when `warnings` is given; readers run without a list where the same lines
// were already reported once.
inline void Warn(ReadWarnings* warnings, int line, std::string message) {
    if (warnings) warnings->Add(line, std::move(message));
}

}  // namespace skald
