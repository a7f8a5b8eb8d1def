// The start of the program: the opening window is shown, the army grid prepared and the unit
// production table read, all while the main window stays hidden; "Enter" in the opening
// window closes it and shows the main window.
#pragma once

#include <QObject>
#include <memory>

#include "core/unit_prod_table.h"
#include "startup/open_splash.h"
#include "ui/form1.h"

namespace skald::startup {

class StartUp : public QObject {
    Q_OBJECT
public:
    // Sets up the application (name, icon, fonts) and makes both windows, hidden.
    StartUp();
    ~StartUp() override;

    // Shows OpenSplash, prepares the army grid and reads "VIKINGS_UNIT_PROD.txt" from the
    // working folder (a missing file is told in a message box), then brings OpenSplash to the
    // front. Returns without waiting for the user.
    void Run();

    ui::Form1& MainWindow() { return *form1_; }
    OpenSplash& Splash() { return *openSplash_; }
    const UnitProdTable& UnitProd() const { return *unitProd_; }

private:
    void Enter();

    std::unique_ptr<ui::Form1> form1_;
    std::unique_ptr<OpenSplash> openSplash_;
    std::unique_ptr<UnitProdTable> unitProd_;
};

}  // namespace skald::startup
