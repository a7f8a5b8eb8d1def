#include "publish_folder_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "dark_look.h"

namespace skald::ui {

PublishFolderDialog::PublishFolderDialog(QWidget* parent)
    : QFileDialog(parent, tr("Publish as web pages into")) {
    setObjectName(QStringLiteral("PublishFolderDialog"));
    // Qt's own dialog: the desktop's may not take a new name, nor wear the dark look.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::Accept, tr("Publish here"));
    setLabelText(QFileDialog::FileName, tr("Folder:"));
    ApplyDarkLook(this);
}

QString PublishFolderDialog::Chosen() const {
    if (!chosen_.isEmpty()) return chosen_;
    return selectedFiles().value(0);
}

// A name that is not there yet, typed in a folder that is, is taken as it stands: Qt's
// dialog would refuse it as a folder not found.
void PublishFolderDialog::accept() {
    const QString typed = selectedFiles().value(0);
    const QFileInfo info(typed);
    if (!typed.isEmpty() && !info.exists() && info.absoluteDir().exists()) {
        chosen_ = QDir::cleanPath(info.absoluteFilePath());
        QDialog::accept();
        return;
    }
    chosen_.clear();
    QFileDialog::accept();
}

QString PublishFolderDialog::Ask(QWidget* parent) {
    PublishFolderDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Chosen();
}

}  // namespace skald::ui
