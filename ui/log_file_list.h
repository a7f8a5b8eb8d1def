// File2: the battle logs of the open folder, files named "internet*.log" in any letter case.
// The list follows its folder: a log written while the tool is open appears by itself, a
// removed one disappears, and a folder removed and made again is followed again.
//
// A click on a log chooses it; so does Enter, and moving to another log with the keys.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QString>

#include "folder_watch.h"

namespace skald::ui {

class LogFileList : public QListWidget {
    Q_OBJECT
public:
    explicit LogFileList(QWidget* parent);

    // Leaves `pixels` empty at the foot of the list, its rows and its scroll bar ending above
    // them (room_below.h).
    void KeepRoomBelow(int pixels);
    // A line at the head of the list, above its rows, that tells what the list does beside
    // listing (that new battles are opened as they arrive); none when `note` is empty.
    void SetNote(const QString& note);
    QString Note() const;

    QString Folder() const { return folder_; }
    // Lists the logs of `folder` and follows it from now on.
    void SetFolder(const QString& folder);
    // The path of the log listed as `fileName`.
    QString PathOf(const QString& fileName) const;

signals:
    void logChosen(const QString& path);
    // A key press was handled (after any logChosen it caused).
    void keyHandled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A right click opens the context menu and leaves the current log where it is, so that
    // the list never marks a log other than the one chosen.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Refresh();
    QStringList LogNames() const;
    QString PathOfItem(const QListWidgetItem* item) const;

    void PlaceNote();

    QString folder_;
    FolderWatch watch_;
    int roomBelow_ = 0;
    QLabel* note_ = nullptr;  // made when first set
};

}  // namespace skald::ui
