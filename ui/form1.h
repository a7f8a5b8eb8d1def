// Form1, the main window: the file panel, the player panel and the War Belt panel along the
// top, each under its cover picture; the side labels and the army frame; the logo and the
// battle summary in the lower band. Everything stands in Picture1, 1027 x 748 pixels,
// centred over the stretched background.
//
// Form1 is the core's host: it runs the loading of a log and shows what the core read and
// computed. The records belong to Form1 for the whole run; a new log overwrites them.
//
// The names of the windows and controls are the system's own and stay as they are, also where
// they are Dutch or misspelt: Form1, Picture1, Dir2, Drive2, File2, the value labels ending in
// LAB (datumLAB, tijdLAB, hostLAB), and so do the procedures (ReadDataOverall, ProcessData,
// FillCommonData), `regel` for a line, and the texts the window shows ("Show immediatly
// stats", "Fatique", "Koku available", "version 0.2: 20-06-2003"). Tests, scripts and players'
// habits find the window by them. Everything else is named for what it is.
#pragma once

#include <QHash>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "battle/forum_format.h"
#include "covers.h"
#include "read/battle_records.h"

class QAction;
class QFileDialog;

namespace skald::ui {

class AboutWindow;
class ArmyPanel;
class BackgroundView;
class LayoutScale;
class ChooserPanel;
class CopyMenu;
class MessageSplash;
class PlayerSelector;
class FatesChartWindow;
class StandingsWindow;
class SummaryPanel;
class WarBeltList;

class Form1 : public QWidget, public CoreHost {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Prepares the army grid: widths, heights, captions; run once at start-up.
    void SetupArmyGrid();
    // Reads the log at `path` as a click on it in File2 does; tells what the read met.
    BattleLogRead LoadBattleLog(const QString& path);
    // Copies the battle summary into the summary panel.
    void FillCommonData();
    // Draws the army of the player whose button is selected, with the arithmetic behind its
    // worth and scores in the cells' tooltips.
    void FillArmyGrid();
    // Shows the log at `path` as a click on it would: File2 lists its folder with the log
    // selected, and the log is read.
    void ShowLog(const QString& path);
    // Opens the standings of the folder File2 lists, read afresh.
    void OpenStandings();
    // Opens the chart of the fates of the army drawn in ArmyGrid.
    void OpenFatesChart();
    // Ctrl+O: a file dialog over the folder File2 shows; the log chosen is shown as ShowLog
    // shows it.
    void OpenLogDialog();
    // F1: "About Skald".
    void ShowAbout();
    // The whole layout at `factor` (layout_scale.h) for the rest of the session; 0 for the
    // factor that fits the screen, which the window takes when first shown. Ctrl+Plus,
    // Ctrl+Minus and Ctrl+0 call it.
    void SetScale(qreal factor);
    qreal Scale() const;
    // Makes `folder` the working folder, as a folder given on the command line is, and shows
    // it in the file panel.
    void EnterFolder(const QString& folder);

    bool LogChosen() const { return covers_->State().logChosen; }
    void SetLogChosen(bool chosen);
    const BattleRecords& Records() const { return records_; }

    // A message box with an OK button over the window; on its own while the window is hidden.
    void ShowMessage(std::string_view text);

    // CoreHost.
    void BeginBusy() override;
    void EndBusy() override;
    void Repaint() override;
    void SummaryRead() override;
    void PlayersTallied() override;
    void WarBeltReportOutdated() override;
    void WarBeltReportBegun() override;
    void WarBeltReportReady(const WarBeltReport& report) override;

signals:
    // The working folder is now `folder` (a folder was dropped onto the window).
    void workingFolderChanged(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A battle log dropped is shown as a click on it shows it; a folder dropped becomes the
    // working folder.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildPicture1();
    void PlaceLogoAndFrame(QWidget* picture1);
    void ConnectPanels();
    void FollowKeyboard();
    void OnPlayerClicked(int slot);
    static std::string DecimalSeparator();
    // The context menus' commands (form1_commands.cpp), enabled from what is shown.
    void AddCommands();
    void UpdateCommands();
    // Ctrl+O, Ctrl+Q, F1 and the drops (form1_desktop.cpp).
    void AddDesktopCommands();
    std::string WarBeltReportText(ForumFormat format) const;
    // What is shown of a battle, kept through a read and put back when it ran out of memory.
    struct ShownBattle;
    std::unique_ptr<ShownBattle> KeepShownBattle(bool playersRead);
    void PutBack(ShownBattle& shown);
    void ShowAgain(ShownBattle& shown);

    QWidget* picture1_ = nullptr;
    BackgroundView* background_ = nullptr;
    std::unique_ptr<LayoutScale> scale_;  // taken when the layout is first scaled
    bool fitted_ = false;                 // to the screen, when first shown
    bool summaryShown_ = false;           // a log's summary was read

    BattleRecords records_;
    ArmyTable shownArmy_;  // the army table ArmyGrid shows
    ChooserPanel* chooser_ = nullptr;
    PlayerSelector* players_ = nullptr;
    WarBeltList* warBeltList_ = nullptr;
    SummaryPanel* summary_ = nullptr;
    ArmyPanel* army_ = nullptr;
    Covers* covers_ = nullptr;
    MessageSplash* messageSplash_ = nullptr;
    CopyMenu* warBeltCopy_ = nullptr;
    CopyMenu* armyCopy_ = nullptr;
    StandingsWindow* standings_ = nullptr;  // made when first opened
    QAction* fatesChart_ = nullptr;
    FatesChartWindow* fates_ = nullptr;  // made when first opened
    QHash<QObject*, int> coverOf_;       // the cover over each focusable control
    AboutWindow* about_ = nullptr;       // made when first opened
    QFileDialog* openLog_ = nullptr;     // made when first opened
};

}  // namespace skald::ui
