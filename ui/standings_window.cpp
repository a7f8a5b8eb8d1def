/*
 * Runs a read of a folder's logs on another thread and shows its result in two tables, a footer
 * and a list of problems. ShowFolder clears the window and starts a StandingsRead, whose signals
 * come back through OnListed, OnProgressed and OnFinished, the last passing the result to
 * ShowOutcome. The result stays in shown_, from which the battle lists and the comparison of two
 * players are drawn when asked for. read_ and readNumber_ together tell the current read from an
 * abandoned one, so both change when a read is started or given up.
 */
#include "standings_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

#include "accessible_text.h"
#include "dark_look.h"
#include "path_text.h"
#include "player_battles_window.h"
#include "season/log_counts.h"
#include "season/standings_cells.h"
#include "shown_text.h"
#include "site_publish.h"
#include "standings_model.h"
#include "standings_view.h"
#include "standings_words.h"
#include "versus_window.h"
#include "window_placement.h"

namespace skald::ui {

namespace {

// A log's problem as one entry: what went wrong, then its first warnings beneath.
QString ProblemText(const QStringList& lines) {
    QString text;
    for (int i = 0; i < lines.size(); ++i)
        text += (i == 0 ? QString() : QStringLiteral("\n    ")) + lines[i];
    return text;
}

}  // namespace

// The members are built in the order the header declares them, not the order written here:
// decimalSeparator_ comes first, so the tables and the two companion windows get the stored value
// and not the emptied parameter, and tabs_ exists before the tables that take it as parent.
StandingsWindow::StandingsWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      heading_(new QLabel(this)),
      aliases_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      filter_(new QLineEdit(this)),
      compare_(new QPushButton(tr("Compare"), this)),
      tabs_(new QTabWidget(this)),
      table_(new StandingsView(decimalSeparator_, tabs_)),
      clans_(new StandingsView(decimalSeparator_, tabs_)),
      footer_(new QLabel(this)),
      problemsHeading_(new QLabel(tr("Logs that warned or failed:"), this)),
      problems_(new QListWidget(this)),
      battlesWindow_(new PlayerBattlesWindow(decimalSeparator_, this)),
      versusWindow_(new VersusWindow(decimalSeparator_, this)) {
    setObjectName(QStringLiteral("StandingsWindow"));
    ApplyDarkLook(this);
    heading_->setObjectName(QStringLiteral("StandingsHeading"));
    heading_->setTextFormat(Qt::PlainText);
    aliases_->setObjectName(QStringLiteral("StandingsAliases"));
    aliases_->setTextFormat(Qt::PlainText);
    progress_->setObjectName(QStringLiteral("StandingsProgress"));
    progress_->setFormat(tr("%v of %m logs"));
    cancel_->setObjectName(QStringLiteral("StandingsCancel"));
    table_->setObjectName(QStringLiteral("StandingsTable"));
    clans_->setObjectName(QStringLiteral("ClansTable"));
    tabs_->setObjectName(QStringLiteral("StandingsTabs"));
    filter_->setObjectName(QStringLiteral("StandingsFilter"));
    filter_->setPlaceholderText(tr("Filter by name or clan"));
    filter_->setClearButtonEnabled(true);
    SetAccessibleName(filter_, tr("Filter by name or clan"));
    compare_->setObjectName(QStringLiteral("StandingsCompare"));
    compare_->setToolTip(tr("Choose two players (Ctrl+click) to compare their record"));
    compare_->setEnabled(false);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabs_->addTab(table_, tr("Players"));
    tabs_->addTab(clans_, tr("Clans"));
    footer_->setObjectName(QStringLiteral("StandingsFooter"));
    footer_->setTextFormat(Qt::PlainText);
    problems_->setObjectName(QStringLiteral("StandingsProblems"));
    problems_->setWordWrap(true);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading_);
    // The row gets a function and not the name itself, since folder_ is still empty here and can
    // change with a later ShowFolder.
    publishRow_ = new SitePublishRow([this] { return folder_; }, this);
    column->addWidget(publishRow_);
    column->addWidget(aliases_);
    column->addLayout(progressRow);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(compare_);
    column->addLayout(filterRow);
    column->addWidget(tabs_, 3);
    column->addWidget(footer_);
    column->addWidget(problemsHeading_);
    column->addWidget(problems_, 1);
    aliases_->hide();
    problemsHeading_->hide();
    problems_->hide();

    connect(cancel_, &QPushButton::clicked, this, &StandingsWindow::Cancel);
    connect(table_, &QTableView::activated, this, &StandingsWindow::OnPlayerActivated);
    connect(clans_, &QTableView::activated, this, &StandingsWindow::OnClanActivated);
    connect(battlesWindow_, &PlayerBattlesWindow::battleChosen, this,
            &StandingsWindow::battleChosen);
    connect(versusWindow_, &VersusWindow::battleChosen, this, &StandingsWindow::battleChosen);
    connect(filter_, &QLineEdit::textChanged, this, &StandingsWindow::OnFilterEdited);
    // setModel would give the table a new selection model and leave this connection on the old
    // one, so the table must keep its model from here on.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StandingsWindow::UpdateCompare);
    connect(compare_, &QPushButton::clicked, this, &StandingsWindow::Compare);
    resize(1000, 600);
}

StandingsWindow::~StandingsWindow() = default;

const StandingsModel* StandingsWindow::Model() const {
    return table_->Source();
}

const StandingsModel* StandingsWindow::ClansModel() const {
    return clans_->Source();
}

void StandingsWindow::SetBeforeEachLog(StandingsRead::BeforeEachLog beforeEachLog) {
    beforeEachLog_ = std::move(beforeEachLog);
}

void StandingsWindow::ShowFolder(const QString& folder) {
    // The order matters: the old read is given up before anything is cleared, so that its reports
    // cannot fill the window again, and the new one starts last, once the window is empty and the
    // signals are connected.
    AbandonRead();
    folder_ = folder;
    const QString shown = QDir::toNativeSeparators(ShownPath(folder));
    setWindowTitle(tr("Standings - %1").arg(InWindowTitle(shown)));
    heading_->setText(tr("Standings of the battle logs in %1").arg(shown));
    table_->Source()->SetRows({});
    clans_->Source()->SetTable(ClansTable({}));
    aliases_->hide();
    // Goes together with the emptied tables: the battle lists and Compare look names up in shown_,
    // which must match the rows on the screen.
    shown_ = {};
    battlesWindow_->hide();
    versusWindow_->hide();
    // Qt drops the selection on a model reset without sending selectionChanged, so the button is
    // set by hand.
    UpdateCompare();
    footer_->setText(tr("Reading the logs..."));
    problems_->clear();
    problemsHeading_->hide();
    problems_->hide();
    progress_->setRange(0, 0);  // busy until the folder is listed
    progress_->show();
    cancel_->setEnabled(true);
    cancel_->show();

    // What a read tells comes queued; a read abandoned meanwhile may still have told something
    // that is on its way, so each report carries the number of its read.
    const int number = ++readNumber_;
    read_ = new StandingsRead(PathBytes(folder), beforeEachLog_, this);
    // With `this` as the receiver the function runs on the window's thread, where widgets may be
    // touched. If read 3 is abandoned for a new one, readNumber_ goes to 4 in AbandonRead and to 5
    // here, so a late report that carries 3 is dropped.
    connect(read_, &StandingsRead::listed, this, [this, number](int total) {
        if (number == readNumber_) OnListed(total);
    });
    connect(read_, &StandingsRead::progressed, this, [this, number](int done) {
        if (number == readNumber_) OnProgressed(done);
    });
    connect(read_, &QThread::finished, this, [this, number] {
        if (number == readNumber_) OnFinished();
    });
    read_->start();
}

void StandingsWindow::Cancel() {
    if (!read_) return;
    // read_ stays set: the thread still has to end, and OnFinished then shows what was gathered,
    // whereas AbandonRead shows nothing.
    read_->Cancel();
    cancel_->setEnabled(false);
}

// A read no longer wanted is told to stop and goes once it has; nothing of it is shown.
void StandingsWindow::AbandonRead() {
    if (!read_) return;
    StandingsRead* read = read_;
    read_ = nullptr;
    ++readNumber_;
    disconnect(read, nullptr, this, nullptr);
    connect(read, &QThread::finished, read, &QObject::deleteLater);
    read->Cancel();
    // The thread may have ended before the connection above was made, and then its finished signal
    // would not reach deleteLater. If both ask, the object is still deleted once.
    if (read->isFinished()) read->deleteLater();
}

void StandingsWindow::OnListed(int total) {
    // A folder without logs gives the range 0 to 0, which Qt draws as busy, until OnFinished hides
    // the bar.
    progress_->setRange(0, total);
    progress_->setValue(0);
}

void StandingsWindow::OnProgressed(int done) {
    progress_->setValue(done);
}

void StandingsWindow::OnFinished() {
    StandingsRead* read = read_;
    if (!read) return;
    read_ = nullptr;
    // ShowOutcome takes the outcome by reference and moves the standings out of it, so the read is
    // released only after it returns.
    ShowOutcome(read->Outcome());
    read->deleteLater();
    progress_->hide();
    cancel_->hide();
}

void StandingsWindow::ShowOutcome(StandingsOutcome& outcome) {
    shown_ = std::move(outcome.standings);
    table_->Source()->SetRows(shown_.Table());
    clans_->Source()->SetTable(ClansTable(shown_.Clans()));
    // Once a read: the columns stay where the user puts them.
    table_->FitColumns();
    clans_->FitColumns();
    // A folder that could not be listed outranks a stop, and a stop outranks the plain counts.
    if (!outcome.listingFailure.empty())
        footer_->setText(
            tr("The folder cannot be listed: %1").arg(FromUtf8(outcome.listingFailure)));
    else if (outcome.stopped)
        footer_->setText(StoppedReadWords(shown_.Counts(), outcome.total));
    else
        footer_->setText(LogCountsWords(shown_.Counts()));
    UpdateCompare();
    for (const LogStatus& log : shown_.Logs()) AddProblem(LogProblemWords(log), log.file);
    // Comes before the visibility is set below, because an alias file with warnings adds an entry
    // too, and it may be the only one.
    ShowAliases(outcome.aliases);
    problemsHeading_->setVisible(problems_->count() > 0);
    problems_->setVisible(problems_->count() > 0);
}

// The alias file applied, when the read applied it; its warnings go with the logs' problems.
void StandingsWindow::ShowAliases(const AliasFile& aliases) {
    // The first line is the headline for the label and the rest are warnings. With warnings the
    // whole list goes into the problems as well, headline included.
    const QStringList lines = AliasFileWords(aliases);
    if (lines.empty()) return;
    // Both values go in by one call, so a file name that happens to hold "%2" is not taken for a
    // place to fill. The time is that of showing the result.
    aliases_->setText(
        tr("%1 at %2")
            .arg(lines.front(), QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
    aliases_->setToolTip(FromUtf8(aliases.path));
    aliases_->show();
    if (lines.size() > 1) AddProblem(lines, aliases.path);
}

void StandingsWindow::AddProblem(const QStringList& lines, const std::string& path) {
    if (lines.empty()) return;
    auto* item = new QListWidgetItem(ProblemText(lines), problems_);
    item->setToolTip(FromUtf8(path));
}

void StandingsWindow::OnPlayerActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The view's row is translated first: once sorted or filtered, row 0 on the screen may be row
    // 14 of the model.
    const std::string name = table_->Source()->Key(table_->SourceRow(index));
    const std::optional<Rating> rating = table_->Source()->Row(table_->SourceRow(index)).rating;
    battlesWindow_->ShowPlayer(name, shown_.BattlesOf(name), shown_.UnitsOfPlayer(name), rating);
    // Placed only when hidden, so that a window already open stays where the user moved it; raise
    // and activateWindow bring it forward.
    if (!battlesWindow_->isVisible()) PlaceOver(battlesWindow_, this);
    battlesWindow_->show();
    battlesWindow_->raise();
    battlesWindow_->activateWindow();
}

void StandingsWindow::OnClanActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    const std::string tag = clans_->Source()->Key(clans_->SourceRow(index));
    battlesWindow_->ShowClan(tag, shown_.ClanBattlesOf(tag), shown_.UnitsOfClan(tag));
    if (!battlesWindow_->isVisible()) PlaceOver(battlesWindow_, this);
    battlesWindow_->show();
    battlesWindow_->raise();
    battlesWindow_->activateWindow();
}

void StandingsWindow::OnFilterEdited(const QString& text) {
    table_->SetFilter(text);
    clans_->SetFilter(text);
}

std::vector<std::string> StandingsWindow::ChosenPlayers() const {
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    // Qt does not promise the order of selectedRows. Sorting by the view's row, before the rows
    // are translated to the model's, puts the name higher on the screen first: rows 7 and 2 come
    // out as 2, 7.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::string> names;
    for (const QModelIndex& index : rows)
        names.push_back(table_->Source()->Key(table_->SourceRow(index)));
    return names;
}

void StandingsWindow::UpdateCompare() {
    compare_->setEnabled(ChosenPlayers().size() == 2);
}

void StandingsWindow::Compare() {
    const std::vector<std::string> names = ChosenPlayers();
    // The button is off unless two are chosen, but names[0] and names[1] must not be read without
    // this check.
    if (names.size() != 2) return;
    versusWindow_->ShowRecord(VersusOf(shown_.Meetings(), names[0], names[1]));
    versusWindow_->show();
    versusWindow_->raise();
    versusWindow_->activateWindow();
}

// A closed window reads no more; opening it again reads the folder afresh.
void StandingsWindow::closeEvent(QCloseEvent* event) {
    AbandonRead();
    progress_->hide();
    cancel_->hide();
    battlesWindow_->hide();
    versusWindow_->hide();
    QWidget::closeEvent(event);
}

}  // namespace skald::ui
