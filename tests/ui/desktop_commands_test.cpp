// What the main window answers to beside its layout: a log or a folder dropped onto it, Ctrl+O
// with its file dialog, Ctrl+Q, F1 and the context menus' "About Skald...".
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "about_window.h"
#include "folder_list.h"
#include "log_file_list.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// Drives the main window with synthetic drops, key presses and triggered actions, then checks its
// records, lists and child windows. LogElsewhere puts a log in a subfolder, so a test can tell the
// folder being listed from the process's current directory. Drop plays the pointer, and its result
// tells whether the window took the data. The key tests call Activate first, because Qt fires a
// window's shortcuts only while that window is active.
class DesktopCommandsTest : public Form1Test {
protected:
    // A log in a folder of its own, beside the working folder.
    QString LogElsewhere(const QString& name) {
        QDir(folder.Path()).mkpath("elsewhere");
        const QString into = folder.File("elsewhere");
        folder.CopyLog(name, into);
        return QDir(into).filePath(name);
    }

    // Drags `urls` over the middle of the army frame and drops them there, as the window
    // system delivers a drop: to the control under the pointer, which passes it on.
    bool Drop(const QList<QUrl>& urls) {
        // Both events hold just a pointer to the data, so it has to outlive the two sendEvent
        // calls.
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = Find<QWidget>("ArmyGrid");
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused enter ends the drag as it would on a desktop: no drop is sent and the result
        // is false.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the test that called it.
    void Activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Read from the window's records, not from a label; the tests below take an empty name as the
    // sign that no log was read.
    QString BattleName() const {
        return QString::fromStdString(form->Records().summary.battleName);
    }
};

TEST_F(DesktopCommandsTest, ADroppedLogIsReadAsAClickAndItsFolderListed) {
    const QString log = LogElsewhere("internet_second.log");
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(log)}));
    // A second reading of the same file supplies the expected values, so they follow the fixture
    // if it changes.
    const BattleRecords alone = ReadAlone(log);
    EXPECT_EQ(form->Records().summary, alone.summary);
    EXPECT_EQ(GridCells(), TableCells(alone, 0));
    EXPECT_EQ(Find<LogFileList>("File2")->Folder(), QFileInfo(log).absolutePath());
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_second.log");
    EXPECT_EQ(QDir::currentPath(), QDir(folder.Path()).absolutePath())
        << "a log leaves the working folder";
}

TEST_F(DesktopCommandsTest, ADroppedFolderBecomesTheWorkingFolder) {
    LogElsewhere("internet_duel.log");
    QSignalSpy changed(form.get(), &Form1::workingFolderChanged);
    // canonicalPath resolves links, as the current directory is reported, and is empty for a
    // missing folder, so LogElsewhere has to run before it.
    const QString elsewhere = QDir(folder.File("elsewhere")).canonicalPath();
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(elsewhere)}));
    EXPECT_EQ(QDir::currentPath(), elsewhere);
    EXPECT_EQ(Find<FolderList>("Dir2")->Path(), elsewhere);
    EXPECT_EQ(File2()->count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(BattleName().isEmpty()) << "nothing is read";
}

TEST_F(DesktopCommandsTest, WhatBringsNoLocalFileIsRefused) {
    // The .log ending does not help: the URL is no local file.
    EXPECT_FALSE(Drop({QUrl("https://www.warbelt-league.example/internet_x.log")}));
    EXPECT_FALSE(Drop({}));
    EXPECT_TRUE(BattleName().isEmpty());
}

TEST_F(DesktopCommandsTest, CtrlOOpensALogThroughADialogInTheDarkLook) {
    Activate();
    const QString log = LogElsewhere("internet_second.log");
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    auto* dialog = form->findChild<QFileDialog*>("OpenLogDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.Path()).canonicalPath());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0x1c130b));
    // Qt's own dialog is needed here, since the palette, selectFile and accept act on its widgets.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    dialog->selectFile(log);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Open button does
    // Nothing is waited for after accept, so the log must be read before that call returns.
    EXPECT_EQ(form->Records().summary, ReadAlone(log).summary);
    EXPECT_EQ(Find<LogFileList>("File2")->Folder(), QFileInfo(log).absolutePath());
}

TEST_F(DesktopCommandsTest, CtrlQClosesTheWindows) {
    Activate();
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DesktopCommandsTest, F1AndTheContextMenusOpenAboutSkald) {
    Activate();
    // The key goes to the file list, not the window, so F1 must also work from a child control.
    QTest::keyClick(Find<QWidget>("File2"), Qt::Key_F1);
    auto* about = form->findChild<AboutWindow*>("AboutSkald");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const auto text = [&](const char* name) { return about->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("AboutVersion"), "Skald " SKALD_VERSION);
    EXPECT_TRUE(text("AboutWhat").contains("War Belt report"));
    EXPECT_TRUE(text("AboutLicence").contains("GPL-3.0-or-later"));
    EXPECT_TRUE(text("AboutLicence").contains("CC BY-SA 4.0"));
#ifdef Q_OS_WIN
    // What lies beside skald.exe in the ZIP and the installed folder.
    EXPECT_TRUE(text("AboutManual")
                    .startsWith("The manual is README.txt in Skald's folder, " +
                                QDir::toNativeSeparators(QCoreApplication::applicationDirPath())))
        << text("AboutManual").toStdString();
    EXPECT_TRUE(text("AboutManual").contains("\"skald-report.exe --help\""));
    // The space after "man" matters: without it the word "manual" would match.
    EXPECT_FALSE(text("AboutManual").contains("man "));
#else
    EXPECT_TRUE(text("AboutManual").contains("man skald"));
#endif
    // Closed so that a visible window in the loop can only come from the triggered action.
    about->close();

    for (const char* view : {"File2", "WarBeltList", "ArmyGrid"}) {
        QAction* command = nullptr;
        for (QAction* action : Find<QWidget>(view)->actions())
            if (action->objectName() == "AboutSkald") command = action;
        ASSERT_NE(command, nullptr) << view;
        command->trigger();
        // The pointer from the F1 step is used again, so the window must survive its closing and
        // be shown anew.
        EXPECT_TRUE(about->isVisible()) << view;
        about->close();
    }
}

}  // namespace
}  // namespace skald::ui::test
