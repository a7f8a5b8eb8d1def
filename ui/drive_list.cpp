#include "drive_list.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#include "message_box.h"

namespace skald::ui {

namespace {

bool DriveIsReady(const QString& root) {
    const QStorageInfo drive(root);
    return drive.isValid() && drive.isReady() && QDir(root).isReadable();
}

// "/" and "/mnt/data" hold "/mnt/data/logs"; the longer root is the drive that holds it.
bool Holds(const QString& root, const QString& path) {
    if (root == path) return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}

}  // namespace

QStringList MountedDriveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    std::sort(roots.begin(), roots.end());
    const QString first = QStorageInfo::root().rootPath();
    roots.removeAll(first);
    roots.prepend(first);
    return roots;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent), ready_(DriveIsReady) {
    setObjectName(QStringLiteral("Drive2"));
    connect(this, &QComboBox::activated, this, &DriveList::OnActivated);
    SetDrives(MountedDriveRoots());
}

void DriveList::SetDrives(const QStringList& roots) {
    clear();
    for (const QString& root : roots) addItem(QDir::toNativeSeparators(root), root);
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
        if (Holds(root, clean) && (best < 0 || root.size() > itemData(best).toString().size()))
            best = i;
    }
    if (best < 0) return;
    shown_ = best;
    setCurrentIndex(best);
}

void DriveList::OnActivated(int index) {
    if (index == shown_) return;
    const QString root = itemData(index).toString();
    if (!ready_(root)) {
        setCurrentIndex(shown_);
        ShowMessageBox(window(),
                       tr("The drive %1 is not ready.").arg(QDir::toNativeSeparators(root)));
        return;
    }
    shown_ = index;
    emit driveChanged(root);
}

}  // namespace skald::ui
