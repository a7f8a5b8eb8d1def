/*
 * Turns folder changes and timer ticks into logArrived signals. Both end in Look, which polls the
 * LogFollower, emits one signal for each finished path and then arms the single-shot timer for the
 * next look. Follower, folder, watch and timer are set up together in Start and cleared together
 * in Stop.
 */
#include "battle_follower.h"

#include <QDir>
#include <string>
#include <vector>

#include "path_text.h"

namespace skald::ui {

BattleFollower::BattleFollower(QObject* parent) : QObject(parent), watch_(this) {
    connect(&watch_, &FolderWatch::changed, this, &BattleFollower::Look);
    connect(&timer_, &QTimer::timeout, this, &BattleFollower::Look);
    timer_.setSingleShot(true);
}

QString BattleFollower::Start(const QString& folder) {
    Stop();
    // Built aside and moved into follower_ only once its start succeeded: on failure the reason is
    // returned and nothing is followed, since Stop has already ended any earlier following.
    LogFollower follower(PathBytes(QDir(folder).absolutePath()), times_);
    const std::string reason = follower.Start(clock_());
    if (!reason.empty()) return QString::fromStdString(reason);
    folder_ = folder;
    follower_.emplace(std::move(follower));
    watch_.Follow(folder_);
    PlanNextLook();
    return {};
}

void BattleFollower::Stop() {
    follower_.reset();
    folder_.clear();
    watch_.Follow(QString());
    timer_.stop();
}

void BattleFollower::SetLookIntervals(std::chrono::milliseconds settling,
                                      std::chrono::milliseconds idle) {
    settlingInterval_ = settling;
    idleInterval_ = idle;
    if (Active()) PlanNextLook();
}

void BattleFollower::Look() {
    // A logArrived slot that runs an event loop can let the timer or the watch call in here again;
    // looking_ turns that call away.
    if (!follower_ || looking_) return;
    looking_ = true;
    // Copied because Stop clears folder_ before stopped is emitted with it.
    const QString folder = folder_;
    FollowPoll poll;
    // One log at a time, its bytes given back before the window reads it: the window reads
    // the log by its path, as a click does.
    do {
        poll = follower_->Poll(clock_());
        std::vector<std::string> arrived;
        for (ArrivedLog& log : poll.arrived) arrived.push_back(std::move(log.path));
        poll.arrived.clear();
        for (const std::string& path : arrived) {
            emit logArrived(PathText(path));
            if (!follower_) break;  // stopped while the log was read
        }
    } while (follower_ && poll.moreDue && poll.folderLost.empty());
    looking_ = false;
    if (!poll.folderLost.empty() && follower_) {
        Stop();
        emit stopped(folder, QString::fromStdString(poll.folderLost));
        return;
    }
    if (follower_) PlanNextLook();
}

void BattleFollower::PlanNextLook() {
    timer_.start(follower_->Waiting() ? settlingInterval_ : idleInterval_);
}

}  // namespace skald::ui
