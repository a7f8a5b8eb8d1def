// The standings of a folder's battle logs, in a window of its own beside the main window: one
// row per player name across the folder's "internet*.log" files, and in a second tab one row
// per clan, sortable by any column, the players ranked by their rating. A filter box above
// the tables narrows their rows to the names and clans that hold what is typed; choosing two
// players and "Compare" opens their record in a window of its own. The folder's skald-aliases.txt,
// when there is one, is applied and told of. The logs are read off the window's thread, on every
// core, with a progress bar and a Cancel button; the footer counts the logs read, with warnings and
// failed, and the logs that warned or failed are listed with their reasons. Activating a
// player or a clan (double click, Enter) lists its battles; activating a battle there asks
// for it to be shown in the main window.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "season/standings.h"
#include "standings_read.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace skald::ui {

class PlayerBattlesWindow;
class SitePublishRow;
class StandingsModel;
class StandingsView;
class VersusWindow;

class StandingsWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over `parent`; scores are written with `decimalSeparator`.
    StandingsWindow(std::string decimalSeparator, QWidget* parent);
    ~StandingsWindow() override;

    // Reads the logs of `folder` afresh; a read still going for another folder is cancelled.
    void ShowFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Stops the read before its next log; what was read so far is shown.
    void Cancel();
    bool Reading() const { return read_ != nullptr; }
    // A step run on a reading thread before each log of the reads started from now on.
    void SetBeforeEachLog(StandingsRead::BeforeEachLog beforeEachLog);

    const StandingsModel* Model() const;
    const StandingsModel* ClansModel() const;
    PlayerBattlesWindow* BattlesWindow() const { return battlesWindow_; }
    VersusWindow* CompareWindow() const { return versusWindow_; }
    SitePublishRow* PublishRow() const { return publishRow_; }

signals:
    // A battle was activated in a player's list: the main window is to show this log.
    void battleChosen(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AbandonRead();
    void OnListed(int total);
    void OnProgressed(int done);
    void OnFinished();
    void ShowOutcome(StandingsOutcome& outcome);
    void ShowAliases(const AliasFile& aliases);
    void AddProblem(const QStringList& lines, const std::string& path);
    void OnPlayerActivated(const QModelIndex& index);
    void OnClanActivated(const QModelIndex& index);
    void OnFilterEdited(const QString& text);
    // The names of the players chosen in the players' table, in the order shown.
    std::vector<std::string> ChosenPlayers() const;
    void UpdateCompare();
    void Compare();

    const std::string decimalSeparator_;
    QString folder_;
    StandingsRead::BeforeEachLog beforeEachLog_;
    StandingsRead* read_ = nullptr;  // the read going on, if any
    int readNumber_ = 0;             // of the read whose reports are shown
    Standings shown_;                // of the read shown

    QLabel* heading_;
    QLabel* aliases_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QLineEdit* filter_;
    QPushButton* compare_;
    QTabWidget* tabs_;
    StandingsView* table_;
    StandingsView* clans_;
    QLabel* footer_;
    QLabel* problemsHeading_;
    QListWidget* problems_;
    PlayerBattlesWindow* battlesWindow_;
    VersusWindow* versusWindow_;
    SitePublishRow* publishRow_ = nullptr;
};

}  // namespace skald::ui
