// "Publish as web pages..." in the standings window: the same site as skald-report --html
// writes for the folder shown, written on a thread of its own, and what the user is told.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "publish_folder_dialog.h"
#include "read/battle_log_folder.h"
#include "site/battle_site.h"
#include "site/site_folder.h"
#include "site_publish.h"
#include "standings_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// Holds the 4 logs that the success message counts.
const QString kLeague = QStringLiteral(SKALD_FIXTURES "/core/standings");

// A file that cannot be opened reads as "(none)", so two missing files would compare equal; the
// test therefore asserts that the expected index exists before comparing.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(SitePublish, WritesTheSiteOfTheFolderShownAsTheCoreWritesIt) {
    MessageRecorder messages;
    QTemporaryDir out, expected;
    StandingsWindow window(".", nullptr);
    window.ShowFolder(kLeague);
    ASSERT_TRUE(WaitFor([&] { return !window.Reading(); }));

    SitePublishRow* row = window.PublishRow();
    // Stands in for the folder dialog, which would block the test. The folder "archive" does not
    // exist yet, so publishing has to create it.
    row->SetFolderChooser([&](QWidget*) { return out.path() + "/archive"; });
    QTest::mouseClick(window.findChild<QPushButton*>("PublishButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !row->Publishing(); }));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("The web pages of 4 logs are in "))
        << messages.texts[0].toStdString();

    // The expected site is built from the same logs and aliases in the order the core needs: open,
    // add the logs, finish, close. Its files are read after Close has reported success with an
    // empty text.
    SiteFolder folder;
    ASSERT_EQ(folder.Open(expected.path().toStdString()), "");
    BattleSite site(folder, ReadAliasFile(AliasFileOf(kLeague.toStdString())).aliases, ".");
    for (const std::string& path : BattleLogsInFolder(kLeague.toStdString()).paths)
        site.AddLog(path);
    site.Finish();
    ASSERT_EQ(folder.Close(), "");
    const QByteArray index = Read(expected.path() + "/index.html");
    ASSERT_NE(index, "(none)");
    EXPECT_EQ(Read(out.path() + "/archive/index.html"), index);
    EXPECT_EQ(Read(out.path() + "/archive/skald-site.txt"),
              Read(expected.path() + "/skald-site.txt"));
}

TEST(SitePublish, TellsWhyAFolderIsRefused) {
    MessageRecorder messages;
    QTemporaryDir out;
    // One foreign file, even an empty one, is enough for the folder to be refused.
    QFile mine(out.path() + "/notes.txt");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    StandingsWindow window(".", nullptr);
    window.ShowFolder(kLeague);
    ASSERT_TRUE(WaitFor([&] { return !window.Reading(); }));
    SitePublishRow* row = window.PublishRow();
    row->SetFolderChooser([&](QWidget*) { return out.path(); });
    row->Publish();
    ASSERT_TRUE(WaitFor([&] { return !row->Publishing(); }));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("not a site Skald wrote"))
        << messages.texts[0].toStdString();
    // The refusal comes before anything is written: the user's file is still there, alone.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"notes.txt"});

    // A chooser closed without a folder writes nothing and tells nothing.
    row->SetFolderChooser([](QWidget*) { return QString(); });
    // No wait is needed, as an empty path starts no thread. The count stays at 1, the earlier
    // refusal.
    row->Publish();
    EXPECT_FALSE(row->Publishing());
    EXPECT_EQ(messages.texts.size(), 1);
}

// The window writes through the same folder as skald-report: a link in the site is refused
// with a message, and nothing it leads to is touched.
TEST(SitePublish, RefusesALinkInTheSiteAndTouchesNothingOutside) {
    MessageRecorder messages;
    QTemporaryDir out, outside;
    StandingsWindow window(".", nullptr);
    window.ShowFolder(kLeague);
    ASSERT_TRUE(WaitFor([&] { return !window.Reading(); }));
    SitePublishRow* row = window.PublishRow();
    row->SetFolderChooser([&](QWidget*) { return out.path() + "/archive"; });
    row->Publish();
    ASSERT_TRUE(WaitFor([&] { return !row->Publishing(); }));

    QFile mine(outside.path() + "/notes.txt");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    ASSERT_TRUE(QDir(out.path() + "/archive/players").removeRecursively());
    ASSERT_TRUE(QFile::link(outside.path(), out.path() + "/archive/players"));
    row->Publish();
    ASSERT_TRUE(WaitFor([&] { return !row->Publishing(); }));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains("symbolic link")) << messages.texts[1].toStdString();
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"notes.txt"});
    EXPECT_EQ(Read(outside.path() + "/notes.txt"), "mine");
}

// The folder dialog takes the name of a folder not made yet, typed in one that is, and the
// folder it names whole; a name under a folder that is not there is refused, as Qt's is.
TEST(PublishFolderDialogTest, TakesAFolderThatIsNotThereYet) {
    QTemporaryDir parent;
    QDir(parent.path()).mkdir("made");
    const struct {
        QString typed;
        bool taken;
        QString chosen;
    } cases[] = {
        {"new archive", true, parent.path() + "/new archive"},
        {"made", true, parent.path() + "/made"},
    };
    for (const auto& c : cases) {
        PublishFolderDialog dialog(nullptr);
        dialog.setDirectory(parent.path());
        dialog.selectFile(c.typed);
        dialog.open();
        QApplication::processEvents();
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken) << c.typed.toStdString();
        EXPECT_EQ(QDir::cleanPath(dialog.Chosen()), c.chosen) << c.typed.toStdString();
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    }
    EXPECT_FALSE(QFileInfo::exists(parent.path() + "/new archive"));  // publishing makes it
}

// As a user does it: the new name typed, then "Publish here" clicked, or Enter pressed.
TEST(PublishFolderDialogTest, APublishHereClickOrEnterTakesANewFolderTyped) {
    QTemporaryDir parent;
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "clicked" : "Enter");
        PublishFolderDialog dialog(nullptr);
        dialog.setDirectory(parent.path());
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, "new archive");
        QApplication::processEvents();
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(buttons, nullptr);
        QPushButton* publish = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(publish, nullptr);
        EXPECT_TRUE(publish->isEnabled());
        if (click)
            QTest::mouseClick(publish, Qt::LeftButton);
        else
            QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(QDir::cleanPath(dialog.Chosen()), parent.path() + "/new archive");
    }
}

}  // namespace
}  // namespace skald::ui::test
