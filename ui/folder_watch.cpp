#include "folder_watch.h"

#include <QDir>

namespace skald::ui {

namespace {

QString NearestExisting(const QString& folder) {
    QDir dir(folder);
    while (!dir.exists() && !dir.isRoot())
        if (!dir.cdUp()) break;
    return dir.exists() ? dir.absolutePath() : QString();
}

}  // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &FolderWatch::OnDirectoryChanged);
}

void FolderWatch::Follow(const QString& folder) {
    folder_ = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    Watch();
}

void FolderWatch::Watch() {
    const QString wanted = folder_.isEmpty() ? QString() : NearestExisting(folder_);
    // A watched folder that was removed has left the watcher's list by itself.
    if (wanted == watched_ && watcher_.directories().contains(watched_)) return;
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    watched_ = wanted;
    if (!watched_.isEmpty()) watcher_.addPath(watched_);
}

// A change in the parent matters only when it is the folder's coming back (or its parent
// going too); a change in the folder itself always does.
void FolderWatch::OnDirectoryChanged() {
    const QString before = watched_;
    Watch();
    if (before == folder_ || watched_ != before) emit changed();
}

}  // namespace skald::ui
