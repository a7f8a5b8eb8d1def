// Drive2: the drives to browse, on Linux and macOS the root of every mounted file system
// with "/" first. A drive that is not ready is refused and the list goes back to the drive
// it showed before.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

namespace skald::ui {

// The roots of the mounted file systems, "/" (or the system drive) first, each once.
QStringList MountedDriveRoots();

class DriveList : public QComboBox {
    Q_OBJECT
public:
    using ReadyProbe = std::function<bool(const QString& root)>;

    explicit DriveList(QWidget* parent);

    // Replaces the drives listed; shows the first.
    void SetDrives(const QStringList& roots);
    // Replaces the test of whether a drive can be browsed (by default: mounted and ready).
    void SetReadyProbe(ReadyProbe probe);

    QString Drive() const { return currentText(); }
    // Shows the drive that holds `path`, without telling anyone.
    void ShowDriveOf(const QString& path);

signals:
    // The user chose a drive that is ready.
    void driveChanged(const QString& root);

private:
    void OnActivated(int index);

    ReadyProbe ready_;
    int shown_ = 0;
};

}  // namespace skald::ui
