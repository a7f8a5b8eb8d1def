// The folder chooser of "Publish as web pages...": Qt's own folder dialog in the windows' dark
// look, which also takes the name of a folder that does not exist yet (in a folder that does),
// for the site to be written into; the publishing makes it.
#pragma once

#include <QFileDialog>

namespace skald::ui {

class PublishFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit PublishFolderDialog(QWidget* parent);

    // The folder chosen, once accepted.
    QString Chosen() const;

    // Asks for a folder over `parent`; empty when the user cancels.
    static QString Ask(QWidget* parent);

public slots:
    void accept() override;

private:
    // The folder typed when it is a new one in a folder that is there; else empty.
    QString NewFolderTyped() const;
    void EnableForNewFolder();

    QString chosen_;
};

}  // namespace skald::ui
