// The file panel: drive list Drive2, folder list Dir2, log list File2 and the check box
// ReadLogfileCheck ("Show immediatly stats"). Lists start on the working folder.
#pragma once

#include <QCheckBox>
#include <QList>
#include <QObject>

#include "drive_list.h"
#include "folder_list.h"
#include "log_file_list.h"

namespace skald::ui {

class ChooserPanel : public QObject {
    Q_OBJECT
public:
    // Places the panel's controls on `picture1`.
    explicit ChooserPanel(QWidget* picture1);

    DriveList* Drive2() const { return drive2_; }
    FolderList* Dir2() const { return dir2_; }
    LogFileList* File2() const { return file2_; }
    QCheckBox* ReadLogfileCheck() const { return readLogfileCheck_; }

    bool ShowStats() const { return readLogfileCheck_->isChecked(); }
    // Room at the foot of Dir2 and File2 for what lies over them; again after they moved.
    void KeepListsClear();
    // The controls in the order Tab visits them.
    QList<QWidget*> Controls() const;

signals:
    void logChosen(const QString& path);

private:
    DriveList* drive2_;
    FolderList* dir2_;
    LogFileList* file2_;
    QCheckBox* readLogfileCheck_;
};

}  // namespace skald::ui
