// The loading of a log as a click in File2 runs it, and what Form1 does for the core as its
// host: busy pointer, repaint, and the window's part in each step of the loading sequence
// (the summary, the players and their army, the War Belt list and the clipboard).
#include <QApplication>
#include <QClipboard>

#include "army_panel.h"
#include "battle/battle_log.h"
#include "chooser_panel.h"
#include "core_texts.h"
#include "form1.h"
#include "load_messages.h"
#include "message_box.h"
#include "path_text.h"
#include "player_selector.h"
#include "shown_text.h"
#include "summary_panel.h"
#include "war_belt_list.h"

namespace skald::ui {

// What the window shows of the battle read before, kept through a read so that a read that
// runs out of memory half-way leaves nothing lost: the records (the army table is drawn from
// them), the player captions and the War Belt list. A read of the players clears them first:
// they are moved out, not copied, and the read goes into fresh ones, so that a unit's long
// text is held once while the next battle is read, not twice. The summary is copied: a read
// keeps what a log leaves out of it.
struct Form1::ShownBattle {
    BattleSummary summary;
    std::unique_ptr<Players> players;  // none when the read leaves the players as they are
    std::array<QString, kShownPlayers> captions;
    QStringList warBeltLines;
};

std::unique_ptr<Form1::ShownBattle> Form1::KeepShownBattle(bool playersRead) {
    auto shown = std::make_unique<ShownBattle>();
    // Allocated before anything is moved, in case memory runs out. Every member of the table
    // has its initial value written in, so it is made without first zeroing its 900 KB.
    auto fresh = playersRead ? std::make_unique_for_overwrite<Players>() : nullptr;
    shown->summary = records_.summary;
    shown->captions = players_->Captions();
    for (int i = 0; i < warBeltList_->count(); ++i)
        shown->warBeltLines << warBeltList_->item(i)->text();
    if (fresh) {
        shown->players = std::move(records_.players);
        records_.players = std::move(fresh);
    }
    return shown;
}

// The players kept put back, for a read that did not touch what the window shows.
void Form1::PutBack(ShownBattle& shown) {
    if (shown.players) records_.players = std::move(shown.players);
}

void Form1::ShowAgain(ShownBattle& shown) {
    records_.summary = std::move(shown.summary);
    PutBack(shown);
    FillCommonData();
    summary_->ShowSides(records_.summary);
    players_->SetCaptions(shown.captions);
    FillArmyGrid();
    warBeltList_->clear();
    warBeltList_->addItems(shown.warBeltLines);
}

// The covers are set for a freshly chosen log before the read. When the file cannot be read
// the read touches nothing, and the covers go back to what they were, so the window shows
// what it showed before the click. When memory runs out, at any step, the window shows again
// what it showed before, says so and goes on.
BattleLogRead Form1::LoadBattleLog(const QString& path) {
    std::unique_ptr<ShownBattle> before;
    try {
        before = KeepShownBattle(chooser_->ShowStats());
    } catch (const std::bad_alloc&) {
        ShowMessageBox(this, ReadFailureText(ShownPath(path), std::string(kOutOfMemoryReason)));
        BattleLogRead failed;
        failed.status = FileStatus::CannotRead;
        failed.reason = kOutOfMemoryReason;
        return failed;
    }
    BattleLogRead read;
    {
        const BusyPointer busy(*this);
        const CoverState coversBefore = covers_->State();
        covers_->LogClicked();
        ReadOptions options;
        options.showStats = chooser_->ShowStats();
        options.decimalSeparator = DecimalSeparator();
        read = ReadBattleLog(PathBytes(path), records_, *this, options);
        if (read.status != FileStatus::Read)
            covers_->SetState(coversBefore);
        else if (!options.showStats)
            players_->ClearCaptions();
        if (read.reason == kOutOfMemoryReason)
            ShowAgain(*before);
        else if (read.status != FileStatus::Read)
            PutBack(*before);
    }
    before.reset();
    UpdateCommands();
    if (read.status != FileStatus::Read)
        ShowMessageBox(this, ReadFailureText(ShownPath(path), read.reason));
    else if (!read.warnings.empty())
        ShowMessageBox(this, WarningsText(ShownPath(path), read.warnings));
    return read;
}

void Form1::BeginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Form1::EndBusy() {
    QApplication::restoreOverrideCursor();
}

// Paints at once what changed since the window was last painted (the covers of a fresh
// click, the busy pointer, the cleared War Belt list with the army table already filled):
// the rest of it is on the screen already. Repainting the whole window instead drew every
// control again, the army grid's cells and the background too, at each of the read's steps;
// the army table is filled before the list is cleared, so this paints it once a click.
void Form1::Repaint() {
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &paintNow);
}

// While the window is still hidden (at start-up) the box stands on its own, centred.
void Form1::ShowMessage(std::string_view text) {
    ShowMessageBox(isVisible() ? this : nullptr, CoreText(text));
}

void Form1::SummaryRead() {
    summaryShown_ = true;
    FillCommonData();
    summary_->ShowSides(records_.summary);
}

void Form1::PlayersTallied() {
    players_->SetCaptions(*records_.players);
    FillCommonData();
    FillArmyGrid();
}

void Form1::WarBeltReportOutdated() {
    warBeltList_->clear();
    // A list lays itself out anew only from the event loop; marked now, the repaint that
    // follows shows it cleared.
    warBeltList_->viewport()->update();
}

void Form1::WarBeltReportBegun() {
    QGuiApplication::clipboard()->clear();
}

void Form1::WarBeltReportReady(const WarBeltReport& report) {
    for (const std::string& line : report.listLines) warBeltList_->addItem(FromUtf8(line));
    QGuiApplication::clipboard()->setText(FromUtf8(report.clipboardText));
}

}  // namespace skald::ui
