// The loading of a log as a click in File2 runs it, and what Form1 does for the core as its
// host: busy pointer, repaint, War Belt list, clipboard, messages, and the window's steps of
// the loading sequence.
#include <QApplication>
#include <QClipboard>

#include "army_panel.h"
#include "battle_log.h"
#include "chooser_panel.h"
#include "form1.h"
#include "load_messages.h"
#include "message_box.h"
#include "player_selector.h"
#include "shown_text.h"
#include "summary_panel.h"
#include "war_belt_list.h"

namespace skald::ui {

namespace {

// The busy pointer for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(CoreHost& host) : host_(host) { host_.BeginBusy(); }
    ~BusyScope() { host_.EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    CoreHost& host_;
};

}  // namespace

// The covers are set for a freshly chosen log before the read. When the file cannot be read
// the read touches nothing, and the covers go back to what they were, so the window shows
// what it showed before the click.
void Form1::LoadBattleLog(const QString& path) {
    BattleLogRead read;
    {
        BusyScope busy(*this);
        const CoverState before = covers_->State();
        covers_->LogClicked();
        ReadOptions options;
        options.showStats = chooser_->ShowStats();
        options.decimalSeparator = DecimalSeparator();
        read = ReadBattleLog(path.toStdString(), records_, *this, options);
        if (read.status != FileStatus::Read)
            covers_->SetState(before);
        else if (!options.showStats)
            players_->ClearCaptions();
    }
    UpdateCommands();
    if (read.status != FileStatus::Read)
        ShowMessageBox(this, ReadFailureText(path, read.reason));
    else if (!read.warnings.empty())
        ShowMessageBox(this, WarningsText(path, read.warnings));
}

void Form1::BeginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Form1::EndBusy() {
    QApplication::restoreOverrideCursor();
}

// Paints at once what changed since the window was last painted (the covers of a fresh
// click, a cleared list): the rest of it is on the screen already. Repainting the whole
// window instead drew every control again, the army grid's cells and the background too,
// at each of the read's steps.
void Form1::Repaint() {
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &paintNow);
}

void Form1::ClearWarBeltList() {
    warBeltList_->clear();
}

void Form1::AddWarBeltLine(std::string_view line) {
    warBeltList_->addItem(FromUtf8(line));
}

void Form1::ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void Form1::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(FromUtf8(text));
}

// While the window is still hidden (at start-up) the box stands on its own, centred.
void Form1::ShowMessage(std::string_view text) {
    ShowMessageBox(isVisible() ? this : nullptr, FromUtf8(text));
}

void Form1::SummaryRead() {
    FillCommonData();
    summary_->ShowSides(records_.summary);
}

void Form1::PlayersTallied() {
    players_->SetCaptions(*records_.players);
    FillCommonData();
    FillArmyGrid();
}

}  // namespace skald::ui
