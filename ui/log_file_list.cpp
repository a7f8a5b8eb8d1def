#include "log_file_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "battle_log_folder.h"

namespace skald::ui {

LogFileList::LogFileList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("File2"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit logChosen(PathOf(item->text())); });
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

// Lists the folder again, keeping the log that was current where it still is.
void LogFileList::Refresh() {
    const QString current = currentItem() ? currentItem()->text() : QString();
    const int scrolled = verticalScrollBar()->value();
    QStringList names;
    const QFileInfoList files =
        QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        if (IsBattleLogName(file.fileName().toStdString())) names << file.fileName();
    clear();
    addItems(names);
    const qsizetype keep = names.indexOf(current);
    if (keep >= 0) setCurrentRow(static_cast<int>(keep));
    verticalScrollBar()->setValue(scrolled);
}

void LogFileList::keyPressEvent(QKeyEvent* event) {
    QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    QListWidgetItem* after = currentItem();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (after && (enter || after != before)) emit logChosen(PathOf(after->text()));
    emit keyHandled();
}

void LogFileList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

}  // namespace skald::ui
