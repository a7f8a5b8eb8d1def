// "Publish as web pages...": the battle archive of the folder the standings show, written
// as skald-report --html writes it, on a thread of its own with a progress bar and a Cancel
// button, so that the windows stay responsive. A row of its own under the standings'
// heading: the button, then, while it writes, the progress and Cancel.
#pragma once

#include <QString>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <functional>
#include <string>

class QProgressBar;
class QPushButton;

namespace skald::ui {

// Writes the site of the battle logs of `folder` into `outdir`, the unit pictures from the
// working folder. Until finished() its outcome belongs to the writing thread.
class SitePublish : public QThread {
    Q_OBJECT
public:
    SitePublish(std::string folder, std::string outdir, QObject* parent = nullptr);
    ~SitePublish() override;

    void Cancel() { cancelled_ = true; }
    // Once finished(): why the site was not written (or not wholly); empty when it was.
    const std::string& Failure() const { return failure_; }
    int Written() const { return written_; }
    bool Stopped() const { return stopped_; }

signals:
    void listed(int total);
    void progressed(int done);

protected:
    void run() override;

private:
    const std::string folder_, outdir_;
    std::atomic<bool> cancelled_ = false;
    std::string failure_;
    int written_ = 0;
    bool stopped_ = false;
};

class SitePublishRow : public QWidget {
    Q_OBJECT
public:
    // `folder` tells the folder whose logs are published (empty: none yet).
    SitePublishRow(std::function<QString()> folder, QWidget* parent);
    ~SitePublishRow() override;

    // Where the site goes: a folder chooser unless a test puts its own answer here.
    using FolderChooser = std::function<QString(QWidget* parent)>;
    void SetFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }

    void Publish();
    void Cancel();
    bool Publishing() const { return publish_ != nullptr; }

signals:
    // The site was written, failed or was cancelled, and the user told.
    void published();

private:
    void OnFinished();

    std::function<QString()> folder_;
    FolderChooser chooser_;
    QString outdir_;
    SitePublish* publish_ = nullptr;
    QPushButton* button_;
    QProgressBar* progress_;
    QPushButton* cancel_;
};

}  // namespace skald::ui
