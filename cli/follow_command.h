// skald-report --follow FOLDER: the report of every new battle log of FOLDER, written as
// soon as the game has finished writing it, one after the other, until interrupted.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>

#include "exit_status.h"
#include "host/arrival_queue.h"
#include "report_options.h"

namespace skald::cli {

// What the follow loop asks of the world, so that tests can step it.
struct FollowHooks {
    std::function<FollowClock::time_point()> now = [] { return FollowClock::now(); };
    // Waits between two looks at the folder.
    std::function<void()> pause;
    // Whether the user asked to stop (Ctrl+C); looked at before each look at the folder.
    std::function<bool()> stopRequested;
    SettleTimes times;
};

// How often the folder is looked at: often enough that a report follows its battle by a
// fraction of a second beyond the quiet time.
inline constexpr std::chrono::milliseconds kFollowPause{250};

// The hooks of a real run: the system's clock, a pause of kFollowPause, and Ctrl+C (or a
// request to terminate) as the stop.
FollowHooks InterruptibleHooks();

class FollowCommand {
public:
    FollowCommand(ReportOptions options, std::ostream& out, std::ostream& err, FollowHooks hooks);

    // Follows until stopped: 0 when the user stopped it, 1 when the folder could not be
    // listed (at the start or later) or the reports could not be written.
    int Run();

private:
    ReportOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    FollowHooks hooks_;
};

}  // namespace skald::cli
