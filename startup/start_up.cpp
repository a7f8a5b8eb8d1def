#include "start_up.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "art.h"
#include "fonts.h"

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

}  // namespace

StartUp::StartUp() : unitProd_(std::make_unique<UnitProdTable>()) {
    QApplication::setApplicationName(QStringLiteral("Skald"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skald"));
    QApplication::setApplicationVersion(QStringLiteral("0.3"));
    ui::InstallFontSubstitutes();
    openSplash_ = std::make_unique<OpenSplash>();
    connect(openSplash_.get(), &OpenSplash::entered, this, &StartUp::Enter);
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
    ui::Form1& form1 = MainWindow();
    form1.SetupArmyGrid();
    const QString path = QDir::current().filePath(QString::fromLatin1(
        kUnitProdFileName.data(), static_cast<qsizetype>(kUnitProdFileName.size())));
    ReadUnitProd(path.toStdString(), *unitProd_, form1);
    openSplash_->ShowCentred();
    form1.SetLogChosen(false);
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
}

}  // namespace skald::startup
