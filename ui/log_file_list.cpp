#include "log_file_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "accessible_text.h"
#include "fonts.h"
#include "form1_layout.h"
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
    roomBelow_ = pixels;
    PlaceNote();
    ShortenScrollBar(*this, pixels);
}

void LogFileList::SetNote(const QString& note) {
    if (!note_) {
        note_ = new QLabel(this);
        note_->setObjectName(QStringLiteral("File2Note"));
        note_->setTextFormat(Qt::PlainText);
        note_->setAlignment(Qt::AlignCenter);
        note_->setFont(LayoutFont(QStringLiteral("Arial"), 6.75, true));
        QPalette palette = note_->palette();
        palette.setColor(QPalette::Window, QColor(layout::kCheckBack));
        palette.setColor(QPalette::WindowText, QColor(layout::kWarBeltBack));
        note_->setPalette(palette);
        note_->setAutoFillBackground(true);
    }
    note_->setToolTip(note);
    SetAccessibleName(note_, note);
    note_->setProperty("fullText", note);
    note_->setVisible(!note.isEmpty());
    PlaceNote();
}

QString LogFileList::Note() const {
    return note_ && note_->isVisible() ? note_->property("fullText").toString() : QString();
}

// The note stands in a strip of its own above the rows and the scroll bar, which move down
// to make room; the list itself stays where the layout puts it.
void LogFileList::PlaceNote() {
    const bool shown = note_ && !note_->isHidden();
    const int height = shown ? note_->fontMetrics().height() + 2 : 0;
    setViewportMargins(0, height, 0, roomBelow_);
    ShortenScrollBarTop(*this, height);
    if (!shown) return;
    const int frame = frameWidth();
    note_->setGeometry(frame, frame, width() - 2 * frame, height);
    note_->setText(note_->fontMetrics().elidedText(note_->property("fullText").toString(),
                                                   Qt::ElideRight, note_->width() - 4));
    note_->raise();
}

}  // namespace skald::ui
