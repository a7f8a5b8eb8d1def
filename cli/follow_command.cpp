#include "follow_command.h"

#include <new>
#include <thread>
#include <utility>

#include "battle/unit_csv.h"
#include "battle_report.h"
#include "host/log_follower.h"
#include "interrupt.h"
#include "report_writer.h"

namespace skald::cli {

FollowHooks InterruptibleHooks() {
    CatchInterrupt();
    FollowHooks hooks;
    hooks.pause = [] { std::this_thread::sleep_for(kFollowPause); };
    hooks.stopRequested = Interrupted;
    return hooks;
}

FollowCommand::FollowCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                             FollowHooks hooks)
    : options_(std::move(options)), out_(out), err_(err), hooks_(std::move(hooks)) {}

// Each report is flushed as it is written, so that a program reading the pipe sees it at
// once; a log that cannot be read is told on standard error and the follow goes on.
int FollowCommand::Run() {
    const std::string& folder = options_.followFolder;
    ReportWriter writer(options_, out_, err_);
    LogFollower follower(folder, hooks_.times);
    if (const std::string reason = follower.Start(hooks_.now(), options_.fromStart);
        !reason.empty()) {
        err_ << kProgramName << ": cannot follow " << folder << ": " << reason << '\n';
        return kExitFileFailure;
    }
    if (options_.mode == ReportMode::Csv) out_ << UnitCsvHeader() << std::flush;
    bool first = true;
    while (!hooks_.stopRequested()) {
        FollowPoll poll = follower.Poll(hooks_.now());
        for (ArrivedLog& log : poll.arrived) {
            if (log.file.status != FileStatus::Read) {
                writer.TellFailure(log.path, log.file.reason);
                continue;
            }
            // Memory that runs out for one log is given back with it; the follow goes on.
            try {
                // The bytes are given back once the records are read.
                const BattleReport report =
                    ReadBattleReportBytes(log.path, std::move(log.file), writer.ReportSeparator());
                writer.WriteReport(report, first);
                first = false;
                writer.TellWarnings(log.path, report.warnings);
            } catch (const std::bad_alloc&) {
                writer.TellFailure(log.path, std::string(kOutOfMemoryReason));
            }
            if (!out_) return writer.WriteFailed();
        }
        if (!poll.folderLost.empty()) {
            err_ << kProgramName << ": stopped following " << folder << ": " << poll.folderLost
                 << '\n';
            return kExitFileFailure;
        }
        // A log just reported may have others due behind it; they are read one at a time.
        if (!poll.moreDue) hooks_.pause();
    }
    return writer.Finished(kExitSuccess);
}

}  // namespace skald::cli
