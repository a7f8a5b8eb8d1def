/*
 * Reads a folder's logs into one StandingsOutcome on a worker thread, telling the total and then
 * each step by signals. A failed listing or a cancel ends the run early, with what was gathered so
 * far left in the outcome.
 */
#include "standings_read.h"

#include "read/battle_log_folder.h"
#include "season/standings_pool.h"

namespace skald::ui {

StandingsRead::StandingsRead(std::string folder, BeforeEachLog beforeEachLog, QObject* parent)
    : QThread(parent), folder_(std::move(folder)), beforeEachLog_(std::move(beforeEachLog)) {}

StandingsRead::~StandingsRead() {
    Cancel();
    wait();
}

void StandingsRead::run() {
    const FolderLogs logs = BattleLogsInFolder(folder_);
    outcome_.listingFailure = logs.reason;
    outcome_.total = static_cast<int>(logs.paths.size());
    emit listed(outcome_.total);
    if (!logs.reason.empty()) return;
    // A long alias file is read until Cancel, like the logs.
    outcome_.aliases = ReadAliasFile(AliasFileOf(folder_), &cancelled_);
    if (cancelled_) {
        outcome_.stopped = true;
        return;
    }
    // The aliases must be in place before the first log is added.
    outcome_.standings = Standings(outcome_.aliases.aliases);

    StandingsPoolSteps steps;
    steps.cancelled = &cancelled_;
    steps.beforeEachLog = beforeEachLog_;
    steps.added = [this](const LogDigest&, int added) { emit progressed(added); };
    const int added = AddLogsInParallel(logs.paths, outcome_.standings, steps);
    // With 40 logs listed and 25 added the read was stopped; a cancel after the last log changes
    // nothing.
    outcome_.stopped = added < outcome_.total;
}

}  // namespace skald::ui
