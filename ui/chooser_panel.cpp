#include "chooser_panel.h"

#include <QAbstractItemView>

#include "accessible_text.h"
#include "form1_layout.h"
#include "path_text.h"
#include "room_below.h"

#include <algorithm>

namespace skald::ui {

namespace {

void Colour(QWidget* w, QRgb back, QRgb text) {
    QPalette palette = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(back));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, QColor(text));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The box of a check box is drawn in the base colour and its tick in the text colour: a light
// box with a dark tick, so that the box stands out from the panel ticked or cleared. The
// caption keeps the panel's light text.
void ShowCheckBox(QCheckBox* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(layout::kWarBeltBack));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

}  // namespace

ChooserPanel::ChooserPanel(QWidget* picture1)
    : QObject(picture1),
      drive2_(new DriveList(picture1)),
      dir2_(new FolderList(picture1)),
      file2_(new LogFileList(picture1)),
      readLogfileCheck_(new QCheckBox(tr("Show immediatly stats"), picture1)) {
    dir2_->setGeometry(layout::kDir2);
    file2_->setGeometry(layout::kFile2);
    drive2_->setGeometry(layout::kDrive2);
    readLogfileCheck_->setGeometry(layout::kReadLogfileCheck);
    readLogfileCheck_->setObjectName(QStringLiteral("ReadLogfileCheck"));
    readLogfileCheck_->setChecked(true);
    SetAccessibleName(drive2_, tr("Drives"));
    SetAccessibleName(dir2_, tr("Folders"));
    SetAccessibleDescription(
        dir2_, tr("The open folder, the folders above it and the folders in it; Enter opens one"));
    SetAccessibleName(file2_, tr("Battle logs"));
    SetAccessibleDescription(
        file2_, tr("The battle logs of the open folder; a click, Enter or an arrow key reads one"));
    SetAccessibleDescription(
        readLogfileCheck_,
        tr("Reads the players and their armies too when a battle log is chosen"));
    // The drive list and the check box stand over the lower edge of the two lists, whose last
    // rows end above them.
    drive2_->raise();
    readLogfileCheck_->raise();
    KeepListsClear();

    Colour(dir2_, layout::kChooserBack, layout::kLightText);
    Colour(file2_, layout::kChooserBack, layout::kLightText);
    Colour(drive2_, layout::kChooserBack, layout::kLightText);
    Colour(drive2_->view(), layout::kChooserBack, layout::kLightText);
    Colour(readLogfileCheck_, layout::kCheckBack, layout::kLightText);
    ShowCheckBox(readLogfileCheck_);

    connect(drive2_, &DriveList::driveChanged, dir2_, &FolderList::SetPath);
    connect(dir2_, &FolderList::pathChanged, file2_, &LogFileList::SetFolder);
    connect(dir2_, &FolderList::pathChanged, drive2_, &DriveList::ShowDriveOf);
    connect(file2_, &LogFileList::logChosen, this, &ChooserPanel::logChosen);
    dir2_->SetPath(CurrentFolder());
}

void ChooserPanel::KeepListsClear() {
    dir2_->KeepRoomBelow(RoomBelow(*dir2_, *drive2_));
    file2_->KeepRoomBelow(
        std::max(RoomBelow(*file2_, *drive2_), RoomBelow(*file2_, *readLogfileCheck_)));
}

QList<QWidget*> ChooserPanel::Controls() const {
    return {drive2_, dir2_, file2_, readLogfileCheck_};
}

}  // namespace skald::ui
