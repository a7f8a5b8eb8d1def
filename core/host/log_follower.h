// Following a folder of battle logs while the game writes new ones: each new log is handed
// over once, when the game has finished writing it, first arrived first. Shared by the
// window's "Open new battles as they arrive" and `skald-report --follow`.
//
// The follower only looks when asked (Poll), at the time the caller names, so the caller
// chooses how often to look and tests can step the clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/arrival_queue.h"
#include "read/file_bytes.h"

namespace skald {

struct ArrivedLog {
    std::string path;  // the folder, '/', the file name
    FileBytes file;    // as read when it was judged finished (or waited for long enough)
};

struct FollowPoll {
    // At most one log: the first due. Only it is held whole; the logs waited for are known by
    // their sizes until they are due, and each is read only then, one at a time.
    std::vector<ArrivedLog> arrived;
    bool moreDue = false;    // another log may be due already: look again without a pause
    std::string folderLost;  // why the folder can no longer be listed; following ends
};

class LogFollower {
public:
    // Follows `folder` (UTF-8). The logs in it when Start runs are left alone, unless
    // `fromStart`: then they are read too, in the order of their names, once settled.
    LogFollower(std::string folder, SettleTimes times = {});

    // Looks at the folder for the first time; returns why it cannot be listed, or "".
    std::string Start(FollowClock::time_point now, bool fromStart = false);

    // Looks at the folder again: the first log, in the order of arrival, whose size has stayed
    // the same for the quiet time and that ends where a log ends, or that stayed unchanged for
    // the longest wait. At most one log's bytes are held at any time, whatever arrives: the
    // memory of following is one log (kMaxFileBytes at most) and a name and size per log
    // waited for.
    FollowPoll Poll(FollowClock::time_point now);

    // Whether a log is still being waited for (the caller keeps polling meanwhile).
    bool Waiting() const { return !queue_.Empty(); }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    ArrivalQueue queue_;
    // Quiet logs read and found not to end where a log ends, by the size they had then: read
    // again only once the size changes or the longest wait is over.
    std::map<std::string, std::uintmax_t> unfinished_;
};

}  // namespace skald
