// Drive2: the drives to browse. On Windows every drive letter ("c:"); on Linux and macOS "/",
// the home folder, every drive of every Wine or Proton prefix of the home folder (shown as
// "c: (Wine, ~/.wine)"), then the other mounted file systems. A drive that is not ready is
// refused and the list goes back to the drive it showed before.
#pragma once

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <functional>

#include "host/wine_prefixes.h"

namespace skald::ui {

struct DriveEntry {
    QString label;  // what the list shows
    QString root;   // the folder it opens
};

// The roots of the mounted file systems, "/" (or the system drive) first, each once.
QStringList MountedDriveRoots();

// Where this user's prefixes are looked for: the home folder, and WINEPREFIX when it is set.
PrefixPlaces UserPrefixPlaces();

// The drives Drive2 offers for `places`, each folder once (a prefix's "z:" that stands for
// "/" is not listed again). On Windows the drive letters that exist, `places` unused.
QList<DriveEntry> StandardDrives(const PrefixPlaces& places);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    using ReadyProbe = std::function<bool(const QString& root)>;

    explicit DriveList(QWidget* parent);

    // Replaces the drives listed; shows the first.
    void SetDrives(const QList<DriveEntry>& drives);
    // Replaces the test of whether a drive can be browsed (by default: mounted and ready).
    void SetReadyProbe(ReadyProbe probe);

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
