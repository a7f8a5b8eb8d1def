// Reaching the game's folder in the file panel as on Windows: Drive2 offers the drives of
// the home folder's Wine prefix, shows the prefix's drive for a folder inside it, and Dir2
// lists hidden folders (where Wine keeps its prefix) after Ctrl+H.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "drive_list.h"
#include "folder_list.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// Builds a small home folder with a Wine prefix inside the test's temporary folder, so the home
// and prefix entries do not depend on the home of whoever runs the tests.
class PrefixBrowsingTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        QDir(folder.Path()).mkpath("home/.wine/drive_c/Games/Studio/Game");
        QDir(folder.Path()).mkpath("home/.wine/dosdevices");
        QDir(folder.Path()).mkpath("home/Documents");
        // A relative link is resolved from the folder that holds it, so ../drive_c leads from
        // dosdevices to .wine/drive_c.
        QFile::link("../drive_c", folder.File("home/.wine/dosdevices/c:"));
        QFile::link("/", folder.File("home/.wine/dosdevices/z:"));
        // The temporary folder may itself be reached through a link. The canonical path is used so
        // that the expected paths compare equal to resolved ones.
        home = QFileInfo(folder.File("home")).canonicalFilePath();
        places.home = home.toStdString();
    }

    QStringList Labels(const QComboBox* drives) const {
        QStringList labels;
        for (int i = 0; i < drives->count(); ++i) labels << drives->itemText(i);
        return labels;
    }

    QString home;
    PrefixPlaces places;
};

TEST_F(PrefixBrowsingTest, Drive2OffersTheRootTheHomeAndThePrefixsDrives) {
    const QList<DriveEntry> drives = StandardDrives(places);
    // The first three entries are indexed below; more may follow.
    ASSERT_GE(drives.size(), 3);
    EXPECT_EQ(drives[0].label, "/");
    EXPECT_EQ(drives[1].root, home);
    EXPECT_EQ(drives[2].label, "c: (Wine, ~/.wine)");
    // The root is the folder the c: link leads to, not the link under dosdevices.
    EXPECT_EQ(drives[2].root, home + "/.wine/drive_c");
    QStringList roots;
    for (const DriveEntry& drive : drives) roots << drive.root;
    EXPECT_EQ(roots.count("/"), 1) << "the prefix's z: is the root, listed once";
    EXPECT_EQ(roots.count(home), 1);
}

TEST_F(PrefixBrowsingTest, TheDriveOfAFolderInThePrefixIsShownAndCanBeChosen) {
    auto* drive2 = Find<DriveList>("Drive2");
    auto* dir2 = Find<FolderList>("Dir2");
    drive2->SetDrives(StandardDrives(places));
    // This folder lies under all three of /, the home and the prefix's drive, and the innermost is
    // shown. Documents lies under the first two only, so the home at index 1 is shown for it.
    dir2->SetPath(home + "/.wine/drive_c/Games/Studio/Game");
    EXPECT_EQ(drive2->currentText(), "c: (Wine, ~/.wine)");

    dir2->SetPath(home + "/Documents");
    EXPECT_EQ(drive2->currentIndex(), 1) << "the home folder holds it";
    drive2->setCurrentIndex(0);
    const int c = Labels(drive2).indexOf("c: (Wine, ~/.wine)");
    // indexOf gives -1 for a missing label, and the loop would then press no key at all. With c:
    // at index 2, two presses go from / over the home to c:.
    ASSERT_GT(c, 1);
    for (int i = 0; i < c; ++i) QTest::keyClick(drive2, Qt::Key_Down);
    EXPECT_EQ(dir2->Path(), home + "/.wine/drive_c");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(PrefixBrowsingTest, CtrlHShowsAndHidesTheHiddenFolders) {
    form->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key presses must
    // wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* dir2 = Find<FolderList>("Dir2");
    dir2->SetPath(home);
    // Reads the list afresh at each call, without the spaces around the names, so that they
    // compare as plain folder names.
    auto listed = [&] {
        QStringList names;
        for (int i = 0; i < dir2->count(); ++i) names << dir2->item(i)->text().trimmed();
        return names;
    };
    EXPECT_FALSE(dir2->ShowsHidden());
    EXPECT_FALSE(listed().contains(".wine"));
    EXPECT_TRUE(listed().contains("Documents"));

    // Sent to File2 although Dir2 changes: the shortcut works from elsewhere in the window. The
    // second press below goes to Dir2 itself.
    QTest::keyClick(Find<QWidget>("File2"), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(dir2->ShowsHidden());
    EXPECT_TRUE(listed().contains(".wine"));
    // Into the hidden folder with the keys.
    dir2->setCurrentItem(dir2->findItems(".wine", Qt::MatchEndsWith).front());
    QTest::keyClick(dir2, Qt::Key_Return);
    EXPECT_EQ(dir2->Path(), home + "/.wine");
    EXPECT_TRUE(listed().contains("drive_c"));

    // Back to the folder that holds .wine; inside .wine the last check for its absence would prove
    // nothing.
    dir2->SetPath(home);
    QTest::keyClick(dir2, Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(dir2->ShowsHidden());
    EXPECT_FALSE(listed().contains(".wine"));
    // Moving through folders in the panel must leave the process's working directory alone.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.Path()).absolutePath()) << "browsing only";
}

}  // namespace
}  // namespace skald::ui::test
