#include "publish_folder_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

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
    // The folders' details whole: the size, kind and date as wide as they need, the name the rest.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        details->header()->setStretchLastSection(false);
    }
    resize(820, 500);
    // Qt's dialog disables its button for a folder not found whenever the name or the folder
    // shown changes; a new name for the site is enabled again once it has.
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &PublishFolderDialog::EnableForNewFolder,
                Qt::QueuedConnection);
    for (auto changed : {&QFileDialog::directoryEntered, &QFileDialog::currentChanged})
        connect(this, changed, this, &PublishFolderDialog::EnableForNewFolder,
                Qt::QueuedConnection);
}

QString PublishFolderDialog::NewFolderTyped() const {
    const QString typed = selectedFiles().value(0);
    const QFileInfo info(typed);
    if (typed.isEmpty() || info.exists() || !info.absoluteDir().exists()) return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

void PublishFolderDialog::EnableForNewFolder() {
    const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* publish = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (publish && !NewFolderTyped().isEmpty()) publish->setEnabled(true);
}

QString PublishFolderDialog::Chosen() const {
    if (!chosen_.isEmpty()) return chosen_;
    return selectedFiles().value(0);
}

// A name that is not there yet, typed in a folder that is, is taken as it stands: Qt's
// dialog would refuse it as a folder not found.
void PublishFolderDialog::accept() {
    chosen_ = NewFolderTyped();
    if (!chosen_.isEmpty()) {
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
