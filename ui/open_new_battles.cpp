#include "open_new_battles.h"

#include <QAction>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStringList>

#include "battle_follower.h"
#include "chooser_panel.h"
#include "core_texts.h"
#include "form1.h"
#include "message_box.h"
#include "path_text.h"
#include "shown_text.h"

namespace skald::ui {

namespace {

// While it lives, the message boxes of a read are held back instead of shown: a box would
// take the keyboard from the game.
class HeldMessages {
public:
    HeldMessages()
        : previous_(SetMessageHandler([this](QWidget*, const QString& text) { texts << text; })) {}
    ~HeldMessages() { SetMessageHandler(previous_); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    QStringList texts;

private:
    MessageHandler previous_;
};

// "Winners: Attackers ([Wolf]Asgeir, [Wolf]Bjarki)": the side the log names, with its
// players when it is one of the two.
QString WinnersText(const BattleSummary& summary) {
    const QString side = ShownText(summary.victoryFor).trimmed();
    QString players;
    if (side.startsWith(QLatin1String("Attacker"), Qt::CaseInsensitive))
        players = ShownText(summary.attackers).trimmed();
    else if (side.startsWith(QLatin1String("Defender"), Qt::CaseInsensitive))
        players = ShownText(summary.defenders).trimmed();
    if (side.isEmpty()) return OpenNewBattles::tr("Winners: not given");
    if (players.isEmpty()) return OpenNewBattles::tr("Winners: %1").arg(side);
    return OpenNewBattles::tr("Winners: %1 (%2)").arg(side, players);
}

QString BattleName(const BattleSummary& summary, const QString& path) {
    const QString name = ShownText(summary.battleName).trimmed();
    return name.isEmpty() ? QFileInfo(path).fileName() : name;
}

}  // namespace

OpenNewBattles::OpenNewBattles(Form1& form, ChooserPanel& chooser)
    : QObject(&form),
      form_(form),
      chooser_(chooser),
      action_(new QAction(tr("Open new battles as they arrive"), chooser.File2())),
      follower_(new BattleFollower(this)),
      notifier_(MakeDesktopNotifier()) {
    setObjectName(QStringLiteral("OpenNewBattles"));
    action_->setObjectName(QStringLiteral("OpenNewBattlesAsTheyArrive"));
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, &OpenNewBattles::Toggle);
    connect(chooser.Dir2(), &FolderList::pathChanged, this, &OpenNewBattles::FollowFolder);
    connect(follower_, &BattleFollower::logArrived, this, &OpenNewBattles::ReadArrived);
    connect(follower_, &BattleFollower::stopped, this, &OpenNewBattles::Stopped);
}

OpenNewBattles::~OpenNewBattles() = default;

// While following, File2 says so at its head.
void OpenNewBattles::Toggle(bool on) {
    if (on)
        FollowFolder(chooser_.File2()->Folder());
    else
        follower_->Stop();
    ShowFollowing();
}

void OpenNewBattles::ShowFollowing() {
    chooser_.File2()->SetNote(action_->isChecked() ? tr("Opening new battles as they arrive")
                                                   : QString());
}

// The folder File2 shows is the one followed: browsing to another one follows that one,
// leaving the logs already in it alone.
void OpenNewBattles::FollowFolder(const QString& folder) {
    if (!action_->isChecked()) return;
    const QString reason = follower_->Start(folder);
    if (reason.isEmpty()) return;
    Uncheck();
    ShowMessageBox(&form_,
                   tr("New battles cannot be followed in %1: %2").arg(ShownPath(folder), reason));
}

// The log is marked in File2 and read as a click on it reads it; what the read would tell in
// message boxes is held back, and the notification says so.
void OpenNewBattles::ReadArrived(const QString& path) {
    LogFileList* file2 = chooser_.File2();
    const QList<QListWidgetItem*> listed =
        file2->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
    if (!listed.isEmpty()) {
        file2->setCurrentItem(listed.front());
        file2->scrollToItem(listed.front());
    }
    HeldMessages held;
    const BattleLogRead read = form_.LoadBattleLog(path);
    if (read.status != FileStatus::Read) {
        notifier_->Notify(tr("Skald could not read %1").arg(QFileInfo(path).fileName()),
                          CoreText(read.reason));
        return;
    }
    const BattleSummary& summary = form_.Records().summary;
    const QString name = BattleName(summary, path);
    const QString title = chooser_.ShowStats()
                              ? tr("Battle of %1: War Belt report copied").arg(name)
                              : tr("Battle of %1").arg(name);
    QString body = WinnersText(summary);
    if (!held.texts.isEmpty())
        body += QLatin1Char('\n') + tr("Skald has warnings about this log: click it to see them.");
    notifier_->Notify(title, body);
}

void OpenNewBattles::Stopped(const QString& folder, const QString& reason) {
    Uncheck();
    const QString text = tr("New battles are no longer opened: the folder %1 cannot be read (%2).")
                             .arg(ShownPath(folder), reason);
    notifier_->Notify(tr("Skald stopped opening new battles"), text);
    ShowMessageBox(&form_, text);
}

void OpenNewBattles::Uncheck() {
    const QSignalBlocker quiet(action_);
    action_->setChecked(false);
    follower_->Stop();
    ShowFollowing();
}

}  // namespace skald::ui
