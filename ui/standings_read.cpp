#include "standings_read.h"

#include "battle_log_folder.h"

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
    for (int i = 0; i < outcome_.total; ++i) {
        if (beforeEachLog_) beforeEachLog_(i);
        if (cancelled_) {
            outcome_.stopped = true;
            return;
        }
        AddLogToStandings(logs.paths[static_cast<std::size_t>(i)], scratch_, outcome_.standings,
                          outcome_.battles);
        emit progressed(i + 1);
    }
}

}  // namespace skald::ui
