#include "folder_list.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QScrollBar>
#include <QStyle>

#include "room_below.h"

namespace skald::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

// The folder and every folder above it, the root first.
QStringList FoldersDownTo(const QString& path) {
    QStringList chain;
    QDir dir(path);
    chain.prepend(dir.absolutePath());
    while (!dir.isRoot() && dir.cdUp()) chain.prepend(dir.absolutePath());
    return chain;
}

QString FolderName(const QString& path) {
    const QString name = QDir(path).dirName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Dir2"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetPath(item->data(kPathRole).toString()); });
    connect(&watch_, &FolderWatch::changed, this, &FolderList::Refresh);

    showHiddenAction_ = new QAction(tr("Show Hidden Folders"), this);
    showHiddenAction_->setObjectName(QStringLiteral("ShowHiddenFolders"));
    showHiddenAction_->setCheckable(true);
    showHiddenAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    showHiddenAction_->setShortcutContext(Qt::WindowShortcut);
    connect(showHiddenAction_, &QAction::toggled, this, &FolderList::SetShowHidden);
    addAction(showHiddenAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FolderList::SetShowHidden(bool show) {
    if (show == showHidden_) return;
    showHidden_ = show;
    showHiddenAction_->setChecked(show);
    Refresh();
}

void FolderList::SetPath(const QString& path) {
    const QString clean = QDir(path).absolutePath();
    if (clean == path_) return;
    path_ = clean;
    watch_.Follow(path_);
    Fill();
    emit pathChanged(path_);
}

// Lists the folders again as they now are, keeping the one the user stands on where it still
// is, and the list where it was scrolled to.
void FolderList::Refresh() {
    const QString current = currentItem() ? currentItem()->data(kPathRole).toString() : QString();
    const int scrolled = verticalScrollBar()->value();
    Fill();
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(kPathRole).toString() == current) setCurrentRow(row);
    verticalScrollBar()->setValue(scrolled);
}

void FolderList::Fill() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    const QStringList chain = FoldersDownTo(path_);
    const QString indent = QStringLiteral("  ");
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* item = new QListWidgetItem(open, indent.repeated(depth) + FolderName(chain[depth]));
        item->setData(kPathRole, chain[depth]);
        addItem(item);
    }
    setCurrentRow(count() - 1);
    const QDir dir(path_);
    const QFileInfoList inside = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | (showHidden_ ? QDir::Hidden : QDir::Filters()),
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : inside) {
        auto* item = new QListWidgetItem(closed, indent.repeated(chain.size()) + folder.fileName());
        item->setData(kPathRole, folder.absoluteFilePath());
        addItem(item);
    }
}

void FolderList::KeepRoomBelow(int pixels) {
    setViewportMargins(0, 0, 0, pixels);
    ShortenScrollBar(*this, pixels);
}

}  // namespace skald::ui
