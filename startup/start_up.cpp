#include "startup/start_up.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "ui/art.h"
#include "ui/fonts.h"

namespace skald::startup {

StartUp::StartUp() : unitProd_(std::make_unique<UnitProdTable>()) {
    QApplication::setApplicationName(QStringLiteral("Skald"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skald"));
    QApplication::setApplicationVersion(QStringLiteral("0.3"));
    QApplication::setWindowIcon(ui::ArtIcon(ui::art::kIcon, QColor(0x880000)));
    ui::InstallFontSubstitutes();
    form1_ = std::make_unique<ui::Form1>();
    openSplash_ = std::make_unique<OpenSplash>();
    connect(openSplash_.get(), &OpenSplash::entered, this, &StartUp::Enter);
    connect(openSplash_.get(), &OpenSplash::closedWithoutEntering, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

StartUp::~StartUp() = default;

void StartUp::Run() {
    openSplash_->ShowCentred();
    form1_->SetupArmyGrid();
    const QString path = QDir::current().filePath(QString::fromLatin1(
        kUnitProdFileName.data(), static_cast<qsizetype>(kUnitProdFileName.size())));
    ReadUnitProd(path.toStdString(), *unitProd_, *form1_);
    openSplash_->ShowCentred();
    form1_->SetLogChosen(false);
}

// The opening window goes first, so the main window is never seen beside it. It is hidden,
// not closed: closing the only window shown would end the program.
void StartUp::Enter() {
    openSplash_->hide();
    if (const QScreen* screen = form1_->screen()) form1_->setGeometry(screen->availableGeometry());
    form1_->showMaximized();
    form1_->activateWindow();
}

}  // namespace skald::startup
