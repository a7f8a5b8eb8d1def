// The program ends when its last window is closed, whichever that is: Qt alone ends it with
// the main window, even while the greeting, the standings or a chart are still open beside
// it, since those belong to the main window. This watches every window of the program
// instead.
#pragma once

#include <QObject>

namespace skald::startup {

class LastWindow : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows; Qt no longer quits by itself when the main window
    // closes.
    explicit LastWindow(QObject* parent = nullptr);
    ~LastWindow() override;

    // Whether a window of the program is on the screen (menus and tooltips aside).
    static bool AnyWindowShown();

signals:
    // The last window shown was closed or hidden.
    void allClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();

    bool checkPending_ = false;
};

}  // namespace skald::startup
