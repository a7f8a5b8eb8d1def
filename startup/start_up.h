// The start of the program: the opening window is shown, the army grid prepared and the unit
// production table read, all while the main window stays hidden; "Enter" in the opening
// window closes it and shows the main window.
#pragma once

#include <QObject>
#include <memory>

#include "form1.h"
#include "open_splash.h"
#include "unit_prod_table.h"

namespace skald::startup {

class StartUp : public QObject {
    Q_OBJECT
public:
    // Sets up the application (name, fonts) and makes the opening window, hidden.
    StartUp();
    ~StartUp() override;

    // Shows OpenSplash and waits until it is on the screen; then, behind it, makes the main
    // window, prepares the army grid and reads "VIKINGS_UNIT_PROD.txt" from the working
    // folder (a missing file is told in a message box), then brings OpenSplash to the front.
    // Returns without waiting for the user.
    void Run();

    // The main window, hidden until the user enters; made by Run, or by the first call.
    ui::Form1& MainWindow();
    OpenSplash& Splash() { return *openSplash_; }
    const UnitProdTable& UnitProd() const { return *unitProd_; }

private:
    void Enter();

    std::unique_ptr<ui::Form1> form1_;
    std::unique_ptr<OpenSplash> openSplash_;
    std::unique_ptr<UnitProdTable> unitProd_;
};

}  // namespace skald::startup
