// "Open new battles as they arrive", a checkable command on File2's context menu, off at
// start and never remembered. While it is on, each log the game writes into the folder File2
// shows is read as a click on it reads it, once the game has finished writing it, and a
// desktop notification tells that the War Belt report is on the clipboard. The window is not
// raised: the player stays in the game.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "desktop_notifier.h"

class QAction;

namespace skald::ui {

class BattleFollower;
class ChooserPanel;
class Form1;

class OpenNewBattles : public QObject {
    Q_OBJECT
public:
    OpenNewBattles(Form1& form, ChooserPanel& chooser);
    ~OpenNewBattles() override;

    QAction* Action() const { return action_; }
    BattleFollower& Follower() const { return *follower_; }
    void SetNotifier(std::unique_ptr<Notifier> notifier) { notifier_ = std::move(notifier); }

private:
    void Toggle(bool on);
    void FollowFolder(const QString& folder);
    void ReadArrived(const QString& path);
    void Stopped(const QString& folder, const QString& reason);
    void Uncheck();
    void ShowFollowing();

    Form1& form_;
    ChooserPanel& chooser_;
    QAction* action_;
    BattleFollower* follower_;
    std::unique_ptr<Notifier> notifier_;
};

}  // namespace skald::ui
