#include "start_up.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "art.h"
#include "drive_list.h"
#include "fonts.h"
#include "game_search_roots.h"
#include "host/game_folder_search.h"
#include "language.h"
#include "path_text.h"
#include "read/utf8_path.h"
#include "start_arguments.h"

namespace skald::startup {

namespace {

// Handles the events, the user's aside, until `window` is on the screen, drawn (its first
// expose draws it), for at most a second.
void WaitUntilOnScreen(QWidget& window) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(1000);
    while (limit.isActive() && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

// The table is named relative to the working folder, never through the folder's own name:
// Qt spells a folder whose name is not UTF-8 with replacement characters, and that name opens
// nothing.
bool WorkingFolderHoldsUnitProd() {
    return QFileInfo(QString::fromLatin1(kUnitProdFileName.data(),
                                         static_cast<qsizetype>(kUnitProdFileName.size())))
        .isFile();
}

}  // namespace

StartOptions StartOptionsOf(const std::string& path) {
    StartOptions options;
    options.path = path;
    options.lookForGame = true;
    options.places = ui::UserPrefixPlaces();
    return options;
}

StartUp::StartUp(StartOptions options)
    : options_(std::move(options)), unitProd_(std::make_unique<UnitProdTable>()) {
    QApplication::setApplicationName(QStringLiteral("Skald"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skald"));
    QApplication::setApplicationVersion(QStringLiteral(SKALD_VERSION));
    ui::InstallFontSubstitutes();
    ui::UseLanguage(QLocale::system());
    openSplash_ = std::make_unique<OpenSplash>();
    connect(openSplash_.get(), &OpenSplash::entered, this, &StartUp::Enter);
    connect(&lastWindow_, &LastWindow::allClosed, qApp, &QCoreApplication::quit);
    connect(openSplash_.get(), &OpenSplash::closedWithoutEntering, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

StartUp::~StartUp() = default;

// The opening window is on the screen before anything else is made: the main window, the
// icons drawn from their pictures and the army grid take longer than the window itself.
void StartUp::Run() {
    openSplash_->ShowCentred();
    WaitUntilOnScreen(*openSplash_);
    QApplication::setWindowIcon(ui::ArtIcon(ui::art::kIcon, QColor(0x880000)));
    ChooseWorkingFolder();
    ui::Form1& form1 = MainWindow();
    if (!notice_.isEmpty()) form1.ShowMessage(notice_.toStdString());
    form1.SetupArmyGrid();
    ReadWorkingFolderUnitProd();
    // A folder dropped onto the window is worked in as a folder given here is.
    connect(&form1, &ui::Form1::workingFolderChanged, this, &StartUp::ReadWorkingFolderUnitProd);
    openSplash_->ShowCentred();
    form1.SetLogChosen(false);
}

// The folder given wins; then the folder started in, when it holds the table; then the
// game's folder, when one is found. The file panel starts in the folder chosen, so this runs
// before the main window is made.
void StartUp::ChooseWorkingFolder() {
    if (!options_.path.empty()) {
        const StartPlace place = PlaceOf(options_.path);
        std::string notice = place.notice;
        if (notice.empty()) {
            const std::string reason = EnterFolder(place.folder);
            if (reason.empty()) {
                // By its bytes, as File2 holds a name, so that a name that is not UTF-8 opens.
                logPath_ = place.log.empty() ? QString() : ui::PathText(Utf8Of(place.log));
                return;
            }
            notice = CannotOpenNotice(options_.path, reason);
        }
        std::fprintf(stderr, "skald: %s\n", notice.c_str());
        notice_ = QString::fromStdString(notice);
    }
    if (!options_.lookForGame || WorkingFolderHoldsUnitProd()) return;
    const GameFolderFound game = FindGameFolder(GameSearchRootsHere(options_.places));
    if (game.folder) EnterFolder(*game.folder);
}

// A missing file is told in a message box; the table read replaces the one read before. The
// table is named relative to the working folder, as the pictures are.
void StartUp::ReadWorkingFolderUnitProd() {
    *unitProd_ = UnitProdTable();
    if (ReadUnitProd(std::string(kUnitProdFileName), *unitProd_) == UnitProdLoad::Missing)
        MainWindow().ShowMessage(kUnitProdMissingMessage);
}

ui::Form1& StartUp::MainWindow() {
    if (!form1_) form1_ = std::make_unique<ui::Form1>();
    return *form1_;
}

// The opening window goes first, so the main window is never seen beside it. It is hidden,
// not closed: closing the only window shown would end the program.
void StartUp::Enter() {
    openSplash_->hide();
    ui::Form1& form1 = MainWindow();
    if (const QScreen* screen = form1.screen()) form1.setGeometry(screen->availableGeometry());
    form1.showMaximized();
    form1.activateWindow();
    openSplash_->Release();
    if (!logPath_.isEmpty()) form1.ShowLog(std::exchange(logPath_, QString()));
}

}  // namespace skald::startup
