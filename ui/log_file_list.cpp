#include "log_file_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "path_text.h"
#include "read/battle_log_folder.h"
#include "room_below.h"

namespace skald::ui {

LogFileList::LogFileList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("File2"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit logChosen(PathOfItem(item)); });
    connect(&watch_, &FolderWatch::changed, this, &LogFileList::Refresh);
}

void LogFileList::SetFolder(const QString& folder) {
    folder_ = folder;
    watch_.Follow(folder_);
    clear();
    Refresh();
}

QString LogFileList::PathOf(const QString& fileName) const {
    return QDir(folder_).filePath(fileName);
}

// The log an item stands for, by its file's real name (the item shows it with replacement
// characters where its bytes are not UTF-8).
QString LogFileList::PathOfItem(const QListWidgetItem* item) const {
    return PathOf(item->data(Qt::UserRole).toString());
}

// The names of the folder's logs as the standings find them: the core lists the folder, so
// that both see the same logs, names that are not valid UTF-8 included.
QStringList LogFileList::LogNames() const {
    const std::string folder = PathBytes(folder_);
    const FolderLogs logs = BattleLogsInFolder(folder);
    const std::size_t prefix = folder.ends_with('/') ? folder.size() : folder.size() + 1;
    QStringList names;
    for (const std::string& path : logs.paths) names << PathText(path.substr(prefix));
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

// Lists the folder again, keeping the log that was current where it still is.
void LogFileList::Refresh() {
    const QString current =
        currentItem() ? currentItem()->data(Qt::UserRole).toString() : QString();
    const int scrolled = verticalScrollBar()->value();
    const QStringList names = LogNames();
    clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(ShownPath(name), this);
        item->setData(Qt::UserRole, name);
    }
    const qsizetype keep = names.indexOf(current);
    if (keep >= 0) setCurrentRow(static_cast<int>(keep));
    verticalScrollBar()->setValue(scrolled);
}

void LogFileList::keyPressEvent(QKeyEvent* event) {
    QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    QListWidgetItem* after = currentItem();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (after && (enter || after != before)) emit logChosen(PathOfItem(after));
    emit keyHandled();
}

void LogFileList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void LogFileList::KeepRoomBelow(int pixels) {
    setViewportMargins(0, 0, 0, pixels);
    ShortenScrollBar(*this, pixels);
}

}  // namespace skald::ui
