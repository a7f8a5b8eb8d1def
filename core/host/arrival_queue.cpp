/*
 * Tracks names from whole folder listings in two groups, those waiting in `queue_` and those in
 * `done_`. Observe brings both up to date, Queued grades the waiting ones by the age of their last
 * size change, and Taken moves a name from waiting to done.
 */
#include "host/arrival_queue.h"

#include <algorithm>

namespace skald {

void ArrivalQueue::Ignore(const std::vector<SizeSeen>& present) {
    for (const SizeSeen& file : present) done_.insert(file.name);
}

void ArrivalQueue::Observe(const std::vector<SizeSeen>& present, FollowClock::time_point now) {
    std::set<std::string> names;
    for (const SizeSeen& file : present) names.insert(file.name);
    // `present` must be the full listing: a name missing from it loses its place or its done mark.
    std::erase_if(done_, [&](const std::string& name) { return !names.contains(name); });
    std::erase_if(queue_, [&](const Arrival& a) { return !names.contains(a.name); });

    for (const SizeSeen& file : present) {
        if (done_.contains(file.name)) continue;
        const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                         [&](const Arrival& a) { return a.name == file.name; });
        if (queued == queue_.end()) {
            // An unknown size equals another unknown one, so such a log still ages.
            queue_.push_back({file.name, file.size, now});
        } else if (queued->size != file.size) {
            queued->size = file.size;
            queued->sizeSince = now;
        }
    }
}

std::vector<std::pair<std::string, Settled>> ArrivalQueue::Queued(
    FollowClock::time_point now) const {
    std::vector<std::pair<std::string, Settled>> queued;
    for (const Arrival& a : queue_) {
        const auto unchanged = now - a.sizeSince;
        // The longest wait is tested first, since it passes the quiet test too: by default 1000 ms
        // gives Quiet, 10000 ms Overdue.
        const Settled settled = unchanged >= times_.longest ? Settled::Overdue
                                : unchanged >= times_.quiet ? Settled::Quiet
                                                            : Settled::Growing;
        queued.emplace_back(a.name, settled);
    }
    return queued;
}

void ArrivalQueue::Taken(const std::string& name) {
    std::erase_if(queue_, [&](const Arrival& a) { return a.name == name; });
    done_.insert(name);
}

}  // namespace skald
