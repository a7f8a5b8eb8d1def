#include "host/log_follower.h"

#include <map>
#include <utility>

#include "host/log_finished.h"
#include "read/battle_log_folder.h"

namespace skald {

namespace {

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

LogFollower::LogFollower(std::string folder, SettleTimes times)
    : folder_(std::move(folder)), queue_(times) {}

std::string LogFollower::Start(FollowClock::time_point now, bool fromStart) {
    const FolderLogs logs = BattleLogsInFolder(folder_);
    if (!logs.reason.empty()) return logs.reason;
    std::vector<SizeSeen> present;
    for (const std::string& path : logs.paths) present.push_back({NameOf(path), std::nullopt});
    if (fromStart)
        queue_.Observe(present, now);
    else
        queue_.Ignore(present);
    return {};
}

// The logs still waited for are read whole at every look: their size and whether they end
// where a log ends come from the same bytes, and the bytes handed over are those judged.
FollowPoll LogFollower::Poll(FollowClock::time_point now) {
    FollowPoll poll;
    const FolderLogs logs = BattleLogsInFolder(folder_);
    if (!logs.reason.empty()) {
        poll.folderLost = logs.reason;
        return poll;
    }
    std::map<std::string, ArrivedLog> looked;
    std::vector<SizeSeen> present;
    for (const std::string& path : logs.paths) {
        const std::string name = NameOf(path);
        SizeSeen seen{name, std::nullopt};
        if (!queue_.Done(name)) {
            ArrivedLog log{path, ReadFileBytes(path)};
            if (log.file.status == FileStatus::Read) seen.size = log.file.bytes.size();
            looked.emplace(name, std::move(log));
        }
        present.push_back(std::move(seen));
    }
    queue_.Observe(present, now);
    for (const auto& [name, settled] : queue_.Queued(now)) {
        if (settled == Settled::Growing) continue;
        ArrivedLog& log = looked.at(name);
        const bool finished = log.file.status == FileStatus::Read && IsLogFinished(log.file.bytes);
        if (settled == Settled::Quiet && !finished) continue;
        poll.arrived.push_back(std::move(log));
        queue_.Taken(name);
    }
    return poll;
}

}  // namespace skald
