// Dir2: the folder list. It shows the open folder with the folders above it, one level of
// indent per level, and the folders inside it; activating one (double click, Enter) opens it.
// Browsing here never changes the program's working folder. The list follows the open
// folder: folders made in it appear, removed ones disappear, also when the open folder
// itself is removed and made again. Hidden folders (".wine", where Wine keeps the game) are
// left out until the user asks for them with Ctrl+H, as in a desktop file chooser.
#pragma once

#include <QIcon>
#include <QListWidget>
#include <QString>

#include "folder_watch.h"

namespace skald::ui {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent);

    // Leaves `pixels` empty at the foot of the list, its rows and its scroll bar ending above
    // them (room_below.h).
    void KeepRoomBelow(int pixels);

    QString Path() const { return path_; }
    // Opens `path`; tells pathChanged when it differs from the folder open before.
    void SetPath(const QString& path);
    // Lists the hidden folders too, or no longer; off at start. Ctrl+H anywhere in the
    // window, and the list's context menu, turn it over.
    void SetShowHidden(bool show);
    bool ShowsHidden() const { return showHidden_; }

signals:
    void pathChanged(const QString& path);

private:
    void Fill();
    void Refresh();

    QString path_;
    FolderWatch watch_;
    bool showHidden_ = false;
    QAction* showHiddenAction_;
    // The style's folder icons, read once and only when the list is drawn.
    QIcon openIcon_;
    QIcon closedIcon_;
};

}  // namespace skald::ui
