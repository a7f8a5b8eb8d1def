#include "standings_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "dark_look.h"
#include "log_counts.h"
#include "player_battles_window.h"
#include "shown_text.h"
#include "site_publish.h"
#include "standings_cells.h"
#include "standings_model.h"

namespace skald::ui {

namespace {

// A log's problem as one entry: what went wrong, then its first warnings beneath.
QString ProblemText(const std::vector<std::string>& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? QString() : QStringLiteral("\n    ")) + FromUtf8(lines[i]);
    return text;
}

}  // namespace

StandingsWindow::StandingsWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(std::move(decimalSeparator)),
      heading_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      model_(new StandingsModel(decimalSeparator_, this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      footer_(new QLabel(this)),
      problemsHeading_(new QLabel(tr("Logs that warned or failed:"), this)),
      problems_(new QListWidget(this)),
      battlesWindow_(new PlayerBattlesWindow(decimalSeparator_, this)) {
    setObjectName(QStringLiteral("StandingsWindow"));
    ApplyDarkLook(this);
    heading_->setObjectName(QStringLiteral("StandingsHeading"));
    heading_->setTextFormat(Qt::PlainText);
    progress_->setObjectName(QStringLiteral("StandingsProgress"));
    progress_->setFormat(tr("%v of %m logs"));
    cancel_->setObjectName(QStringLiteral("StandingsCancel"));
    footer_->setObjectName(QStringLiteral("StandingsFooter"));
    footer_->setTextFormat(Qt::PlainText);
    problems_->setObjectName(QStringLiteral("StandingsProblems"));
    problems_->setWordWrap(true);
    BuildTable();

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(heading_);
    publishRow_ = new SitePublishRow([this] { return folder_; }, this);
    column->addWidget(publishRow_);
    column->addLayout(progressRow);
    column->addWidget(table_, 3);
    column->addWidget(footer_);
    column->addWidget(problemsHeading_);
    column->addWidget(problems_, 1);
    problemsHeading_->hide();
    problems_->hide();

    connect(cancel_, &QPushButton::clicked, this, &StandingsWindow::Cancel);
    connect(table_, &QTableView::activated, this, &StandingsWindow::OnPlayerActivated);
    connect(battlesWindow_, &PlayerBattlesWindow::battleChosen, this,
            &StandingsWindow::battleChosen);
    resize(1000, 600);
}

// Until a column is chosen the rows keep the core's order: War Belt score, then name. A
// third click on a column's heading goes back to it.
void StandingsWindow::BuildTable() {
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(StandingsModel::kSortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    table_->setObjectName(QStringLiteral("StandingsTable"));
    table_->setModel(sorted_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::DescendingOrder);
    header->setStretchLastSection(true);
    table_->setSortingEnabled(true);
}

StandingsWindow::~StandingsWindow() = default;

void StandingsWindow::SetBeforeEachLog(StandingsRead::BeforeEachLog beforeEachLog) {
    beforeEachLog_ = std::move(beforeEachLog);
}

void StandingsWindow::ShowFolder(const QString& folder) {
    AbandonRead();
    folder_ = folder;
    setWindowTitle(tr("Standings - %1").arg(InWindowTitle(QDir::toNativeSeparators(folder))));
    heading_->setText(
        tr("Standings of the battle logs in %1").arg(QDir::toNativeSeparators(folder)));
    model_->SetRows({});
    shown_ = {};
    battlesWindow_->hide();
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
    read_ = new StandingsRead(folder.toStdString(), beforeEachLog_, this);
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
    if (read->isFinished()) read->deleteLater();
}

void StandingsWindow::OnListed(int total) {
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
    ShowOutcome(read->Outcome());
    read->deleteLater();
    progress_->hide();
    cancel_->hide();
    emit readFinished();
}

void StandingsWindow::ShowOutcome(StandingsOutcome& outcome) {
    shown_ = std::move(outcome.standings);
    const Standings& standings = shown_;
    model_->SetRows(standings.Table());
    table_->resizeColumnsToContents();  // once a read: the columns stay where the user puts them
    if (!outcome.listingFailure.empty())
        footer_->setText(FromUtf8(FolderFailureText(outcome.listingFailure)));
    else if (outcome.stopped)
        footer_->setText(FromUtf8(StoppedReadText(standings.Counts(), outcome.total)));
    else
        footer_->setText(FromUtf8(LogCountsText(standings.Counts())));
    for (const LogStatus& log : standings.Logs()) {
        const std::vector<std::string> lines = LogProblemLines(log);
        if (lines.empty()) continue;
        auto* item = new QListWidgetItem(ProblemText(lines), problems_);
        item->setToolTip(FromUtf8(log.file));
    }
    problemsHeading_->setVisible(problems_->count() > 0);
    problems_->setVisible(problems_->count() > 0);
}

void StandingsWindow::OnPlayerActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    const PlayerStanding& player = model_->Row(sorted_->mapToSource(index).row());
    battlesWindow_->ShowPlayer(player.name, shown_.BattlesOf(player.name));
    battlesWindow_->show();
    battlesWindow_->raise();
    battlesWindow_->activateWindow();
}

// A closed window reads no more; opening it again reads the folder afresh.
void StandingsWindow::closeEvent(QCloseEvent* event) {
    AbandonRead();
    progress_->hide();
    cancel_->hide();
    battlesWindow_->hide();
    QWidget::closeEvent(event);
}

}  // namespace skald::ui
