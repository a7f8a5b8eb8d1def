// The start of the program: the opening window is shown, the army grid prepared and the unit
// production table read, all while the main window stays hidden; "Enter" in the opening
// window closes it and shows the main window.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "form1.h"
#include "host/wine_prefixes.h"
#include "last_window.h"
#include "open_splash.h"
#include "read/unit_prod_table.h"

namespace skald::startup {

// Where the start goes: the defaults stay in the folder started in and look nowhere else.
struct StartOptions {
    std::string path;          // the FOLDER or FILE given on the command line; "" for none
    bool lookForGame = false;  // look for the game's folder when the working folder lacks the
                               // unit production table
    PrefixPlaces places;       // where the prefixes are looked for
};

// The options of a start from the command line: `path` as given, the game looked for in the
// home folder and in WINEPREFIX.
StartOptions StartOptionsOf(const std::string& path);

class StartUp : public QObject {
    Q_OBJECT
public:
    // Sets up the application (name, version, fonts) and makes the opening window, hidden.
    explicit StartUp(StartOptions options = {});
    ~StartUp() override;

    // Shows OpenSplash and waits until it is on the screen; then, behind it, chooses the
    // working folder (the folder given, the folder of the file given, or the game's folder
    // found in a prefix when the folder started in lacks the table; a path that cannot be
    // taken is told in a message box), makes the main window, prepares the army grid and
    // reads "VIKINGS_UNIT_PROD.txt" from the working folder (a missing file is told in a
    // message box), then brings OpenSplash to the front. Returns without waiting for the
    // user. A file given is read once the user has entered the main window.
    void Run();

    // The main window, hidden until the user enters; made by Run, or by the first call.
    ui::Form1& MainWindow();
    OpenSplash& Splash() { return *openSplash_; }
    const UnitProdTable& UnitProd() const { return *unitProd_; }

private:
    void ChooseWorkingFolder();
    void ReadWorkingFolderUnitProd();
    void Enter();

    StartOptions options_;
    QString notice_;   // why the path given was not taken
    QString logPath_;  // the battle log given, read after entering

    std::unique_ptr<ui::Form1> form1_;
    std::unique_ptr<OpenSplash> openSplash_;
    std::unique_ptr<UnitProdTable> unitProd_;
    LastWindow lastWindow_;  // the program ends with its last window
};

}  // namespace skald::startup
