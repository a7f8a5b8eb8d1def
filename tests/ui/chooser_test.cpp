// The file panel: only battle logs are listed, both lists follow their folder (also one
// removed and made again), browsing never changes the working folder, a drive that is not
// ready is refused, and Tab reaches every control (uncovering the panel it enters).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <set>

#include "drive_list.h"
#include "folder_list.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using ChooserTest = Form1Test;

// Keeps the order of the rows, so that a comparison checks the sorting as well as the names.
QStringList Listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

TEST_F(ChooserTest, OnlyBattleLogsAreListedAndTheListFollowsItsFolder) {
    const QString logs = folder.File("logs");
    QDir(folder.Path()).mkpath("logs/internet_folder.log");  // a folder named like a log
    QDir(folder.Path()).mkpath("logs/empty");
    // The first two names fit, the second in capitals. The others each miss in one way: another
    // name, no "internet" at the start, another ending, or something before or after the right
    // name.
    for (const char* name : {"internet_a.log", "INTERNET_B.LOG", "notes.txt", "battle.log",
                             "internet.txt", "my_internet_c.log", "internet_d.log.bak"})
        folder.WriteFile(QStringLiteral("logs/") + name, "Date:: 01/01/03\r\n");
    auto* dir2 = Find<FolderList>("Dir2");
    dir2->SetPath(logs);
    EXPECT_EQ(Listed(File2()), (QStringList{"internet_a.log", "INTERNET_B.LOG"}));

    folder.WriteFile("logs/internet_new.log", "Date:: 02/01/03\r\n");
    // The test does nothing to refresh the list; it waits for the list to notice the change by
    // itself.
    EXPECT_TRUE(WaitFor([&] { return Listed(File2()).contains("internet_new.log"); }))
        << "a log written while the tool is open did not appear";
    ASSERT_TRUE(QFile::remove(folder.File("logs/internet_a.log")));
    EXPECT_TRUE(WaitFor([&] { return !Listed(File2()).contains("internet_a.log"); }))
        << "a removed log did not disappear";

    // Into the empty folder with the keys, as a user opens it.
    const QList<QListWidgetItem*> empty = dir2->findItems("empty", Qt::MatchEndsWith);
    ASSERT_EQ(empty.size(), 1);
    // Return acts on the current item, so the folder is made current before the key is sent.
    dir2->setCurrentItem(empty.front());
    QTest::keyClick(dir2, Qt::Key_Return);
    EXPECT_EQ(dir2->Path(), folder.File("logs/empty"));
    EXPECT_EQ(File2()->count(), 0);
    EXPECT_EQ(QDir::currentPath(), QDir(folder.Path()).absolutePath());
}

TEST_F(ChooserTest, BothListsFollowTheirFolderAlsoWhenItIsRemovedAndMadeAgain) {
    const QString logs = folder.File("logs");
    QDir(folder.Path()).mkpath("logs/old");
    folder.WriteFile("logs/internet_a.log", "Date:: 01/01/03\r\n");
    auto* dir2 = Find<FolderList>("Dir2");
    dir2->SetPath(logs);
    // Compares the end of the text, as the rows may have blanks before the name; the check of the
    // current item below trims them.
    const auto listsFolder = [&](const QString& name) {
        return !dir2->findItems(name, Qt::MatchEndsWith).isEmpty();
    };
    ASSERT_TRUE(listsFolder("old"));

    QDir(logs).mkdir("new");
    EXPECT_TRUE(WaitFor([&] { return listsFolder("new"); })) << "a folder made later is missing";
    // Listing the folder again must keep the mark on the open folder and not leave it on another
    // row.
    EXPECT_EQ(dir2->currentItem()->text().trimmed(), "logs")
        << "the open folder is no longer marked";

    // Takes away the very folder that both lists follow, with all that is in it, while it is open.
    ASSERT_TRUE(QDir(logs).removeRecursively());
    EXPECT_TRUE(WaitFor([&] { return !listsFolder("old") && !listsFolder("new"); }))
        << "removed folders are still listed";
    EXPECT_TRUE(WaitFor([&] { return File2()->count() == 0; }));

    // The same path exists again, but as a new folder. Nothing calls SetPath, so the lists must
    // find it for themselves.
    QDir(folder.Path()).mkpath("logs/again");
    folder.WriteFile("logs/internet_b.log", "Date:: 02/01/03\r\n");
    EXPECT_TRUE(WaitFor([&] { return Listed(File2()) == QStringList{"internet_b.log"}; }))
        << "the folder made again is not followed";
    EXPECT_TRUE(WaitFor([&] { return listsFolder("again"); }));
    // One more log after the return shows that the new folder is followed from then on, and was
    // not just read once.
    folder.WriteFile("logs/internet_c.log", "Date:: 03/01/03\r\n");
    EXPECT_TRUE(WaitFor([&] { return Listed(File2()).contains("internet_c.log"); }));
}

TEST_F(ChooserTest, ADriveThatIsNotReadyIsRefusedAndTheListGoesBack) {
    auto* drive2 = Find<DriveList>("Drive2");
    auto* dir2 = Find<FolderList>("Dir2");
    const QString other = folder.File("other");
    QDir(folder.Path()).mkdir("other");
    folder.CopyLog("internet_duel.log", other);
    // Index 0 is the root and index 1 the folder "other", so one press of Down asks for "other".
    drive2->SetDrives({{QDir::toNativeSeparators(QDir::rootPath()), QDir::rootPath()},
                       {QDir::toNativeSeparators(other), other}});
    bool ready = false;
    // The probe holds `ready` by reference; setting the variable later changes its answer without
    // a new probe.
    drive2->SetReadyProbe([&](const QString&) { return ready; });
    const QString shownBefore = dir2->Path();

    QTest::keyClick(drive2, Qt::Key_Down);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(other)));
    // The refusal puts the choice back from 1 to 0 and leaves the folder as it was. The second
    // Down therefore asks for the same drive again.
    EXPECT_EQ(drive2->currentIndex(), 0);
    EXPECT_EQ(dir2->Path(), shownBefore);

    ready = true;
    QTest::keyClick(drive2, Qt::Key_Down);
    // Still the one message of the refusal: a drive that is ready opens without any.
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(dir2->Path(), other);
    EXPECT_EQ(Listed(File2()), QStringList{"internet_duel.log"});
}

TEST_F(ChooserTest, TabReachesEveryControlAndUncoversItsPanel) {
    // Keyboard focus needs an active window; without one focusWidget() may be null.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Find<QWidget>("ArmyGrid")->setFocus();
    std::set<QString> reached;
    // Twenty steps for seven names leave room for other controls on the way, and for coming round
    // to ArmyGrid, where the walk starts.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        reached.insert(now->objectName());
        if (now->objectName() == "Dir2") {
            // Checked at the moment the focus arrives. Were Dir2 passed over, this would not run,
            // but the last loop would then report it.
            EXPECT_TRUE(Find<QWidget>("SelectLogfilePicture0")->isHidden());
        }
        if (now->objectName() == "WarBeltList") {
            EXPECT_TRUE(Find<QWidget>("SelectLogfilePicture2")->isHidden());
        }
    }
    for (const char* name : {"Drive2", "Dir2", "File2", "ReadLogfileCheck", "PlayerNameOption0",
                             "WarBeltList", "ArmyGrid"})
        EXPECT_TRUE(reached.count(name)) << name << " is never reached";
}

// Drive2 and the check box lie over the lower edge of Dir2 and File2: scrolled to the end,
// the last row of each stands above them, whole, and a click on it reaches it.
TEST_F(ChooserTest, TheLastRowsStandAboveWhatLiesOverTheLists) {
    QDir(folder.Path()).mkpath("many");
    // Forty of each make both lists longer than their view. The numbers are padded to two digits,
    // 7 as "07", so that sorting by name leaves 39 last.
    for (int i = 0; i < 40; ++i) {
        QDir(folder.File("many"))
            .mkpath(QStringLiteral("folder%1").arg(i, 2, 10, QLatin1Char('0')));
        folder.WriteFile(QStringLiteral("many/internet_%1.log").arg(i, 2, 10, QLatin1Char('0')),
                         "Date:: 01/01/03\r\n");
    }
    auto* dir2 = Find<FolderList>("Dir2");
    dir2->SetPath(folder.File("many"));
    auto* picture1 = Find<QWidget>("Picture1");
    // The higher of the two upper edges is the limit for both lists.
    const int coveredFrom = std::min(Find<QWidget>("Drive2")->geometry().top(),
                                     Find<QWidget>("ReadLogfileCheck")->geometry().top());
    for (QListWidget* list : {static_cast<QListWidget*>(dir2), File2()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->scrollToBottom();
        QListWidgetItem* last = list->item(list->count() - 1);
        // The row is mapped into Picture1 to compare it with the edges of the controls lying over
        // the lists.
        const QRect shown(list->viewport()->mapTo(picture1, list->visualItemRect(last).topLeft()),
                          list->visualItemRect(last).size());
        // QRect's bottom() is the last row of pixels inside the rectangle: with the controls
        // starting at 200, a bottom of 199 passes and 200 fails.
        EXPECT_LE(shown.bottom(), coveredFrom - 1);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(last)));
        const QScrollBar* bar = list->verticalScrollBar();
        // The scroll bar has to end above the controls too, or its lower end would be covered.
        EXPECT_LE(bar->mapTo(picture1, bar->rect().bottomLeft()).y(), coveredFrom - 1);
    }
    ClickAt(LogPoint("internet_39.log"));
    // The date comes from the log that was read, so the click went through to the row and loaded
    // it.
    EXPECT_EQ(form->Records().summary.date, "01/01/03");
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_39.log");
}

}  // namespace
}  // namespace skald::ui::test
