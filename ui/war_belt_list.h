// WarBeltList: the lines of the War Belt report, several selectable at once; Ctrl+C copies
// the selected lines.
#pragma once

#include <QListWidget>

namespace skald::ui {

class WarBeltList : public QListWidget {
    Q_OBJECT
public:
    explicit WarBeltList(QWidget* parent);

    // The selected lines in list order, each ended by CR LF, as plain text on the clipboard.
    void CopySelection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace skald::ui
