// What a desktop program is expected to answer to, beside the fixed layout: Ctrl+O opens a
// log through a file dialog, Ctrl+Q quits, F1 (and the context menus) open "About Skald", and
// a log or a folder dropped onto the window is taken as a click on it or as the folder to
// work in.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "about_window.h"
#include "army_panel.h"
#include "background_view.h"
#include "chooser_panel.h"
#include "dark_look.h"
#include "form1.h"
#include "layout_scale.h"
#include "message_box.h"
#include "path_text.h"
#include "summary_panel.h"
#include "war_belt_list.h"

namespace skald::ui {

namespace {

QAction* AddCommand(QWidget* window, const char* objectName, const QString& text,
                    const QKeySequence& keys) {
    auto* action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

constexpr qreal kScaleStep = 0.1;
constexpr qreal kSmallestScale = 0.5;
constexpr qreal kLargestScale = 4;

// The local file or folder a drag brings, the first of them; empty when it brings none.
QString DroppedPath(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

void Form1::AddDesktopCommands() {
    QAction* open =
        AddCommand(this, "OpenLog", tr("Open a battle log..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &Form1::OpenLogDialog);
    QAction* quit = AddCommand(this, "Quit", tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    QAction* about = AddCommand(this, "AboutSkald", tr("About Skald..."), QKeySequence(Qt::Key_F1));
    QAction* larger = AddCommand(this, "LargerLayout", tr("Larger"), QKeySequence::ZoomIn);
    larger->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [this] { SetScale(Scale() + kScaleStep); });
    QAction* smaller =
        AddCommand(this, "SmallerLayout", tr("Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(smaller, &QAction::triggered, this, [this] { SetScale(Scale() - kScaleStep); });
    QAction* fitted = AddCommand(this, "FittedLayout", tr("Size that fits the screen"),
                                 QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fitted, &QAction::triggered, this, [this] { SetScale(0); });
    connect(about, &QAction::triggered, this, &Form1::ShowAbout);
    const QList<QWidget*> menus = {chooser_->File2(), warBeltList_, army_->Grid()};
    for (QWidget* view : menus) {
        auto* separator = new QAction(view);
        separator->setSeparator(true);
        view->addAction(separator);
        view->addAction(about);
    }
    setAcceptDrops(true);
}

// The dialog lists the battle logs, in any letter case, of the folder File2 shows; it is
// Qt's own, so that it takes the main window's dark look on every desktop.
void Form1::OpenLogDialog() {
    if (!openLog_) {
        openLog_ = new QFileDialog(this, tr("Open a battle log"));
        openLog_->setObjectName(QStringLiteral("OpenLogDialog"));
        openLog_->setOption(QFileDialog::DontUseNativeDialog);
        openLog_->setFileMode(QFileDialog::ExistingFile);
        openLog_->setNameFilters({tr("Battle logs (internet*.log)"), tr("All files (*)")});
        ApplyDarkLook(openLog_);
        connect(openLog_, &QFileDialog::fileSelected, this, &Form1::ShowLog);
    }
    openLog_->setDirectory(chooser_->File2()->Folder());
    openLog_->open();
}

void Form1::ShowAbout() {
    if (!about_) about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

// The layout fits the screen when the window is first shown; a factor chosen with the keys
// holds from then on.
void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    SetScale(0);
}

qreal Form1::Scale() const {
    return scale_ ? scale_->Factor() : 1;
}

// A scale factor chosen for Qt (QT_SCALE_FACTOR) is the user's choice of size: the layout is
// then not fitted on top of it.
void Form1::SetScale(qreal factor) {
    if (factor == 0)
        factor = screen() && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                     ? FittedScale(screen()->size())
                     : 1;
    factor = std::clamp(std::round(factor * 100) / 100, kSmallestScale, kLargestScale);
    if (!scale_) {
        if (factor == 1) return;
        scale_ = std::make_unique<LayoutScale>(picture1_, army_->Grid());
    }
    if (factor == scale_->Factor()) return;
    scale_->Apply(factor);
    army_->SetScale(factor);
    chooser_->KeepListsClear();
    background_->PlacePicture1();
    // The texts are fitted to their controls' new room.
    if (summaryShown_) {
        FillCommonData();
        summary_->ShowSides(records_.summary);
    }
    if (shownArmy_.playerDrawn) FillArmyGrid();
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = DroppedPath(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (QFileInfo(path).isDir())
        EnterFolder(path);
    else
        ShowLog(path);
}

// As a folder given on the command line: the unit pictures and the unit production table are
// taken from there, and the file panel shows it.
void Form1::EnterFolder(const QString& folder) {
    if (!QDir::setCurrent(folder)) {
        ShowMessageBox(this,
                       tr("The folder %1 cannot be opened.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    chooser_->Dir2()->SetPath(CurrentFolder());
    emit workingFolderChanged(CurrentFolder());
}

}  // namespace skald::ui
