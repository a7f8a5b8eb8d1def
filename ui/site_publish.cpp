/*
 * Publishes a folder's battle logs as a web site from a row of widgets, with the writing done on a
 * worker thread. Publish() asks for the target folder and starts a SitePublish, whose run() reads
 * the aliases and hands the rest to PublishSite. Its signals are queued to the row's thread, where
 * they move the progress bar and at the end call OnFinished(), which reads the outcome and tells
 * the user. While run() goes on, cancelled_ is the one changing member that both threads may
 * touch.
 */
#include "site_publish.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "message_box.h"
#include "path_text.h"
#include "publish_folder_dialog.h"
#include "season/aliases.h"
#include "shown_text.h"
#include "site/publish_site.h"

namespace skald::ui {

namespace {

QString Logs(int n) {
    return n == 1 ? SitePublishRow::tr("1 log") : SitePublishRow::tr("%1 logs").arg(n);
}

}  // namespace

SitePublish::SitePublish(std::string folder, std::string outdir, QObject* parent)
    : QThread(parent), folder_(std::move(folder)), outdir_(std::move(outdir)) {}

// run() uses the members of this class and a QThread must not be destroyed while it runs, so the
// wait has to be here, before the members go. It blocks the destroying thread until run() returns.
SitePublish::~SitePublish() {
    Cancel();
    wait();
}

void SitePublish::run() {
    // A long alias file is read until Cancel; the site's folder is not opened then.
    AliasFile aliases = ReadAliasFile(AliasFileOf(folder_), &cancelled_);
    if (cancelled_) {
        stopped_ = true;
        return;
    }
    SitePublishSteps steps;
    steps.cancelled = &cancelled_;
    steps.listed = [this](int total) { emit listed(total); };
    steps.added = [this](int added) {
        // Kept beside the signal so that the closing message can tell how many logs were written,
        // after a stop as well.
        written_ = added;
        emit progressed(added);
    };
    const SiteRequest request{{folder_}, outdir_, std::move(aliases.aliases), ".", true};
    const PublishedSite site = PublishSite(request, steps);
    failure_ = site.FailureSentence();
    stopped_ = site.stopped;
}

SitePublishRow::SitePublishRow(std::function<QString()> folder, QWidget* parent)
    : QWidget(parent),
      folder_(std::move(folder)),
      button_(new QPushButton(tr("Publish as web pages..."), this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    button_->setObjectName(QStringLiteral("PublishButton"));
    button_->setToolTip(
        tr("Writes the battle archive of this folder as web pages: the standings of the "
           "players and clans, a page per battle, player and clan"));
    progress_->setObjectName(QStringLiteral("PublishProgress"));
    progress_->setFormat(tr("%v of %m logs published"));
    cancel_->setObjectName(QStringLiteral("PublishCancel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button_);
    row->addWidget(progress_, 1);
    row->addWidget(cancel_);
    row->addStretch();
    progress_->hide();
    cancel_->hide();
    chooser_ = [](QWidget* parent) { return PublishFolderDialog::Ask(parent); };
    connect(button_, &QPushButton::clicked, this, &SitePublishRow::Publish);
    connect(cancel_, &QPushButton::clicked, this, &SitePublishRow::Cancel);
}

// A publishing still under way is a child of the row, so destroying the row cancels it and waits
// for it.
SitePublishRow::~SitePublishRow() = default;

void SitePublishRow::Publish() {
    const QString folder = folder_();
    if (publish_ || folder.isEmpty()) return;
    outdir_ = chooser_(window());
    if (outdir_.isEmpty()) return;
    publish_ = new SitePublish(PathBytes(folder), PathBytes(outdir_), this);
    connect(publish_, &SitePublish::listed, this, [this](int total) {
        progress_->setRange(0, total);
        progress_->setValue(0);
    });
    connect(publish_, &SitePublish::progressed, progress_, &QProgressBar::setValue);
    connect(publish_, &QThread::finished, this, &SitePublishRow::OnFinished);
    button_->setEnabled(false);
    // A range of 0 to 0 shows a busy bar until listed() brings the total.
    progress_->setRange(0, 0);
    progress_->show();
    cancel_->show();
    publish_->start();
}

// This only sets the flag: the row keeps its progress bar, and its button stays disabled, until
// the thread has ended and OnFinished() runs.
void SitePublishRow::Cancel() {
    if (publish_) publish_->Cancel();
}

void SitePublishRow::OnFinished() {
    SitePublish* done = publish_;
    // Cleared first, so that Publishing() is already false and a new publishing can start once the
    // button is enabled; `done` keeps the ended thread for its outcome.
    publish_ = nullptr;
    progress_->hide();
    cancel_->hide();
    button_->setEnabled(true);
    const QString where = QDir::toNativeSeparators(ShownPath(outdir_));
    QString text;
    if (!done->Failure().empty())
        text = tr("The web pages could not be written into %1: %2")
                   .arg(where, FromUtf8(done->Failure()));
    else if (done->Stopped())
        text = tr("Stopped: the web pages of %1 are in %2").arg(Logs(done->Written()), where);
    else
        text = tr("The web pages of %1 are in %2").arg(Logs(done->Written()), where);
    std::vector<MessageAction> actions;
    if (done->Failure().empty()) {
        // The actions hold their own copy of the path, since a later Publish() overwrites outdir_.
        const QString site = outdir_;
        actions.push_back({tr("Open in browser"), [site] {
                               QDesktopServices::openUrl(QUrl::fromLocalFile(
                                   QDir(site).filePath(QStringLiteral("index.html"))));
                           }});
        actions.push_back(
            {tr("Show folder"), [site] { QDesktopServices::openUrl(QUrl::fromLocalFile(site)); }});
    }
    // The texts are complete by now, so nothing below needs the thread object.
    done->deleteLater();
    ShowMessageBox(window(), text, actions);
    emit published();
}

}  // namespace skald::ui
