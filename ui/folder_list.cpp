#include "folder_list.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "art.h"
#include "path_text.h"
#include "read/utf8_path.h"
#include "room_below.h"

namespace skald::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

// The folder and every folder above it, the root first. Worked out on the text alone: a
// folder named in bytes that are not UTF-8 is not one Qt could look at.
QStringList FoldersDownTo(const QString& path) {
    QStringList chain{path};
    for (QString at = path; !QDir(at).isRoot();) {
        const QString up = QFileInfo(at).path();
        if (up == at || up.isEmpty() || up == QLatin1String(".")) break;
        chain.prepend(up);
        at = up;
    }
    return chain;
}

QString FolderName(const QString& path) {
    const QString name = QDir(path).dirName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : ShownPath(name);
}

// The names of the folders inside `folder`, A to Z, letter case aside; hidden ones only when
// asked for. On Windows a name is UTF-16 and Qt lists it whole; elsewhere a name is bytes,
// listed by its bytes so that one that is not UTF-8 is listed too (kept as PathText keeps it).
QStringList FoldersInside(const QString& folder, bool showHidden) {
#ifdef Q_OS_WIN
    return QDir(folder).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | (showHidden ? QDir::Hidden : QDir::Filters()),
        QDir::Name | QDir::IgnoreCase);
#else
    QStringList names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PathOf(PathBytes(folder)), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8Of(it->path().filename());
        std::error_code typeError;
        if ((showHidden || !name.starts_with('.')) && it->is_directory(typeError))
            names << PathText(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
#endif
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    const QPointer<FolderList> self(this);
    const auto styleIcon = [self](QStyle::StandardPixmap icon) {
        return DeferredIcon(
            [self, icon] { return self ? self->style()->standardIcon(icon) : QIcon(); });
    };
    openIcon_ = styleIcon(QStyle::SP_DirOpenIcon);
    closedIcon_ = styleIcon(QStyle::SP_DirIcon);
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
    // setChecked emits toggled, which calls this method again; showHidden_ is already set by then,
    // so the second call returns at once.
    showHiddenAction_->setChecked(show);
    Refresh();
}

void FolderList::SetPath(const QString& path) {
    // QDir takes an empty path as the working folder.
    const QString clean = QDir(path).absolutePath();
    if (clean == path_) return;
    path_ = clean;
    // Watching starts before the listing, so a folder made in between still brings a Refresh.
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
    // When no row matches, the open folder stays current, as Fill left it.
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(kPathRole).toString() == current) setCurrentRow(row);
    // Set last, since setCurrentRow may scroll the list.
    verticalScrollBar()->setValue(scrolled);
}

void FolderList::Fill() {
    clear();
    const QStringList chain = FoldersDownTo(path_);
    const QString indent = QStringLiteral("  ");
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* item =
            new QListWidgetItem(openIcon_, indent.repeated(depth) + FolderName(chain[depth]));
        item->setData(kPathRole, chain[depth]);
        addItem(item);
    }
    setCurrentRow(count() - 1);
    const QString parent = path_.endsWith(QLatin1Char('/')) ? path_ : path_ + QLatin1Char('/');
    for (const QString& name : FoldersInside(path_, showHidden_)) {
        auto* item =
            new QListWidgetItem(closedIcon_, indent.repeated(chain.size()) + ShownPath(name));
        item->setData(kPathRole, parent + name);
        addItem(item);
    }
}

void FolderList::KeepRoomBelow(int pixels) {
    setViewportMargins(0, 0, 0, pixels);
    ShortenScrollBar(*this, pixels);
}

}  // namespace skald::ui
