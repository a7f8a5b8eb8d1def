// The window's side of following a folder: looks at the folder when its watch tells of a
// change, every quarter second while a log is being written, and now and then anyway (a
// folder on a share may never tell), and hands over each new log once the game has
// finished writing it. The deciding is the core's LogFollower.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "folder_watch.h"
#include "host/log_follower.h"

namespace skald::ui {

class BattleFollower : public QObject {
    Q_OBJECT
public:
    explicit BattleFollower(QObject* parent = nullptr);

    // Follows `folder` in place of any folder followed before; the logs in it now are left
    // alone. Returns why the folder cannot be listed, or an empty text.
    QString Start(const QString& folder);
    void Stop();
    bool Active() const { return follower_.has_value(); }
    QString Folder() const { return folder_; }

    // The clock the waits are measured by, the waits, and how often to look while a log
    // settles and otherwise: tests step the clock by hand and look when they choose.
    void SetClock(std::function<FollowClock::time_point()> clock) { clock_ = std::move(clock); }
    void SetTimes(SettleTimes times) { times_ = times; }
    void SetLookIntervals(std::chrono::milliseconds settling, std::chrono::milliseconds idle);

    // Looks at the folder now. Not while a log handed over is still being read: the next look
    // finds what came meanwhile.
    void Look();

signals:
    // A new log, finished; it is read before the follower looks again.
    void logArrived(const QString& path);
    // The folder can no longer be listed (removed, or no longer readable): following ended.
    void stopped(const QString& folder, const QString& reason);

private:
    void PlanNextLook();

    QString folder_;
    std::optional<LogFollower> follower_;
    FolderWatch watch_;
    QTimer timer_;
    std::function<FollowClock::time_point()> clock_ = [] { return FollowClock::now(); };
    SettleTimes times_;
    std::chrono::milliseconds settlingInterval_{250};
    std::chrono::milliseconds idleInterval_{2000};
    bool looking_ = false;
};

}  // namespace skald::ui
