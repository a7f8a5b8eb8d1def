// The battle logs that arrive in a followed folder, in the order they arrived, each with
// how long its size has stayed as it is. Plain bookkeeping over the sizes a caller sees at
// the times it names, so that tests can step the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skald {

using FollowClock = std::chrono::steady_clock;

struct SettleTimes {
    // A finished log is read once its size has stayed the same this long.
    std::chrono::milliseconds quiet{1000};
    // Any log is read once its size has stayed the same this long, finished or not: the game
    // may have stopped writing in the middle, or written a log of another shape.
    std::chrono::milliseconds longest{10000};
};

struct SizeSeen {
    std::string name;
    std::optional<std::uintmax_t> size;  // none when it could not be learnt
};

enum class Settled {
    Growing,  // the size changed within the quiet time
    Quiet,    // unchanged for the quiet time: read it if it is finished
    Overdue,  // unchanged for the longest wait: read it whatever it holds
};

class ArrivalQueue {
public:
    explicit ArrivalQueue(SettleTimes times = {}) : times_(times) {}

    // Names that are in the folder already and are not to be read.
    void Ignore(const std::vector<SizeSeen>& present);

    // What the folder holds at `now`. A name seen for the first time joins the end of the
    // queue; a name no longer there leaves it and is forgotten, so that a log written again
    // under that name is read again.
    void Observe(const std::vector<SizeSeen>& present, FollowClock::time_point now);

    // The queued names, first arrived first, with how settled each is at `now`.
    std::vector<std::pair<std::string, Settled>> Queued(FollowClock::time_point now) const;

    // `name` leaves the queue and is not queued again while it stays in the folder.
    void Taken(const std::string& name);

    bool Empty() const { return queue_.empty(); }
    // Whether `name` is in the folder and not to be read (again).
    bool Done(const std::string& name) const { return done_.contains(name); }

private:
    struct Arrival {
        std::string name;
        std::optional<std::uintmax_t> size;
        FollowClock::time_point sizeSince;
    };

    SettleTimes times_;
    std::vector<Arrival> queue_;  // in the order of arrival
    std::set<std::string> done_;  // in the folder and not to be read (again)
};

}  // namespace skald
