// OpenSplash, the opening window: it names the tool and warns about the screen size while the
// main window is prepared behind it. "Enter", or a click on its panel away from the button,
// the labels and the picture, lets the user in.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QWidget>

namespace skald::startup {

class OpenSplash : public QWidget {
    Q_OBJECT
public:
    OpenSplash();

    // Shows the window centred on the screen, without waiting.
    void ShowCentred();
    // Gives back what the hidden window holds on the screen (its window and the pixels
    // drawn for it); shown again, it is made anew.
    void Release();

signals:
    // The user asked to enter the tool.
    void entered();
    // The window was closed some other way (the system's close shortcut, say).
    void closedWithoutEntering();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceContents();

    QFrame* frame1_;
    QPushButton* command1_;
};

}  // namespace skald::startup
