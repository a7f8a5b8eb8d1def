// Follows one folder for the lists that show it: tells when entries come or go in it, and
// also when the folder itself is removed or made again. While the folder is missing, its
// nearest existing parent is watched instead, so that the folder's return is noticed.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace skald::ui {

class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);

    // Follows `folder` from now on, in place of the folder followed before.
    void Follow(const QString& folder);

signals:
    // Something in the folder changed, or the folder was removed or made again.
    void changed();

private:
    void Watch();
    void OnDirectoryChanged();

    QString folder_;
    QString watched_;  // the folder, or its nearest existing parent while it is missing
    QFileSystemWatcher watcher_;
};

}  // namespace skald::ui
