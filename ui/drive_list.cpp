#include "drive_list.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "local_path.h"
#include "message_box.h"

namespace skald::ui {

namespace {

// A mounted volume may still deny this user its root folder, so readability is tested too.
bool DriveIsReady(const QString& root) {
    const QStorageInfo drive(root);
    return drive.isValid() && drive.isReady() && QDir(root).isReadable();
}

// Windows compares file names without regard to case ("c:/Games" is on "C:/").
constexpr Qt::CaseSensitivity kNameCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// "/" and "/mnt/data" hold "/mnt/data/logs"; the longer root is the drive that holds it.
bool Holds(const QString& root, const QString& path) {
    if (root.compare(path, kNameCase) == 0) return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix, kNameCase);
}

#ifdef Q_OS_WIN
// "C:/" is shown "c:", as the drive lists of Windows programs have always shown it.
QString DriveLetterLabel(const QString& root) {
    return root.left(2).toLower();
}
#endif

}  // namespace

QStringList MountedDriveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    std::sort(roots.begin(), roots.end());
    const QString first = QStorageInfo::root().rootPath();
    // Removing before prepending puts the system root first exactly once, even if the mounted
    // volumes did not include it.
    roots.removeAll(first);
    roots.prepend(first);
    return roots;
}

PrefixPlaces UserPrefixPlaces() {
    const QString winePrefix = qEnvironmentVariable("WINEPREFIX");
    return {LocalPath(QDir::homePath()),
            winePrefix.isEmpty() ? std::filesystem::path() : LocalPath(winePrefix)};
}

#ifdef Q_OS_WIN

// Every drive letter that exists, ready or not (an empty card reader, a network drive that is
// away): the letters come from the system's list of drives, which asks no drive anything, and
// a drive chosen that is not ready is told then.
QList<DriveEntry> StandardDrives(const PrefixPlaces&) {
    QList<DriveEntry> drives;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.filePath();
        drives.push_back({DriveLetterLabel(root), root});
    }
    return drives;
}

#else

QList<DriveEntry> StandardDrives(const PrefixPlaces& places) {
    QList<DriveEntry> drives;
    QStringList listed;
    auto add = [&](const QString& label, const QString& root) {
        if (root.isEmpty() || listed.contains(root)) return;
        listed << root;
        drives.push_back({label, root});
    };
    const QStringList mounted = MountedDriveRoots();
    add(QStringLiteral("/"), QStringLiteral("/"));
    const QString home = FromLocalPath(places.home);
    add(QDir::toNativeSeparators(home), QDir::cleanPath(home));
    for (const WinePrefix& prefix : FindWinePrefixes(places))
        for (const PrefixDrive& drive : PrefixDrives(prefix))
            add(QString::fromStdString(PrefixDriveLabel(drive, places.home)),
                FromLocalPath(drive.target));
    for (const QString& root : mounted) add(QDir::toNativeSeparators(root), root);
    return drives;
}

#endif

DriveList::DriveList(QWidget* parent) : QComboBox(parent), ready_(DriveIsReady) {
    setObjectName(QStringLiteral("Drive2"));
    connect(this, &QComboBox::activated, this, &DriveList::OnActivated);
    SetDrives(StandardDrives(UserPrefixPlaces()));
}

void DriveList::SetDrives(const QList<DriveEntry>& drives) {
    clear();
    for (const DriveEntry& drive : drives) addItem(drive.label, drive.root);
    // The labels of the prefixes' drives are long: the open list is as wide as they are.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 8);
    shown_ = 0;
    setCurrentIndex(0);
}

void DriveList::SetReadyProbe(ReadyProbe probe) {
    ready_ = std::move(probe);
}

void DriveList::ShowDriveOf(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // For "/mnt/data/logs", the root "/" matches first with length 1, then "/mnt/data"
        // replaces it with length 9. If no root matches, the selection stays.
        if (Holds(root, clean) && (best < 0 || root.size() > itemData(best).toString().size()))
            best = i;
    }
    if (best < 0) return;
    shown_ = best;
    // A change made in code does not emit activated, so OnActivated does not run and no
    // driveChanged goes back to the folder list that reported the path.
    setCurrentIndex(best);
}

void DriveList::OnActivated(int index) {
    // Qt emits activated even when the current item is chosen again; ignoring that keeps the open
    // folder from jumping back to the drive's root.
    if (index == shown_) return;
    const QString root = itemData(index).toString();
    if (!ready_(root)) {
        // The box already displays the refused drive at this point, so the last accepted one is
        // put back before the message appears.
        setCurrentIndex(shown_);
        ShowMessageBox(window(),
                       tr("The drive %1 is not ready.").arg(QDir::toNativeSeparators(root)));
        return;
    }
    shown_ = index;
    emit driveChanged(root);
}

}  // namespace skald::ui
