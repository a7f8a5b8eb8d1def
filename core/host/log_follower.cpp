#include "host/log_follower.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "host/log_finished.h"
#include "read/battle_log_folder.h"
#include "read/utf8_path.h"

namespace skald {

namespace {

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The size of the file at `path` as the folder tells it, without reading it; none when it
// cannot be learnt.
std::optional<std::uintmax_t> FileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(path), error);
    if (error) return std::nullopt;
    return size;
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

// The logs waited for are only looked at for their size; a log is read when it is due, and
// only the first due is kept: the bytes handed over are those judged finished.
FollowPoll LogFollower::Poll(FollowClock::time_point now) {
    FollowPoll poll;
    const FolderLogs logs = BattleLogsInFolder(folder_);
    if (!logs.reason.empty()) {
        poll.folderLost = logs.reason;
        return poll;
    }
    std::map<std::string, std::string> pathOf;
    std::vector<SizeSeen> present;
    for (const std::string& path : logs.paths) {
        const std::string name = NameOf(path);
        SizeSeen seen{name, std::nullopt};
        if (!queue_.Done(name)) {
            seen.size = FileSize(path);
            pathOf.emplace(name, path);
        }
        present.push_back(std::move(seen));
    }
    queue_.Observe(present, now);
    std::erase_if(unfinished_, [&](const auto& judged) { return !pathOf.contains(judged.first); });

    for (const auto& [name, settled] : queue_.Queued(now)) {
        if (settled == Settled::Growing) continue;
        const auto judged = unfinished_.find(name);
        const std::optional<std::uintmax_t> size = FileSize(pathOf.at(name));
        if (settled == Settled::Quiet && judged != unfinished_.end() && size == judged->second)
            continue;
        ArrivedLog log{pathOf.at(name), ReadFileBytes(pathOf.at(name))};
        const bool read = log.file.status == FileStatus::Read;
        if (settled == Settled::Quiet && !(read && IsLogFinished(log.file.bytes))) {
            if (read) unfinished_[name] = log.file.bytes.size();
            continue;  // its bytes are given back before the next log is read
        }
        unfinished_.erase(name);
        queue_.Taken(name);
        poll.arrived.push_back(std::move(log));
        poll.moreDue = true;
        break;
    }
    return poll;
}

}  // namespace skald
