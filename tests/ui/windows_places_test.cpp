// Where the game and its logs are on Windows: Drive2 lists the drive letters and tells a
// drive that is not ready; the start finds the game's folder in the Program Files folders
// and below the folder skald.exe starts in; a folder's name with letters beyond the ANSI
// code page reaches the file list whole.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "drive_list.h"
#include "folder_list.h"
#include "game_search_roots.h"
#include "local_path.h"
#include "log_file_list.h"
#include "start_up.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// One unit line of tab-separated fields between DATA START and the blank line: the search tests
// expect a rowCount of 1 from it, so a second unit here would change both.
const QByteArray kUnitProd =
    "Vikings unit production\r\nDATA START\r\n"
    "Hirdmen\tInfantry\t1\t2\t3\t4\t5\t6\t7\tNorse\tYes\t\r\n\r\n"
    "KHorse\r\n";

// Two spellings of one folder compare equal once resolved. A path that does not exist gives an
// empty string, and two such paths would match, so the tests make the game's folder before they
// compare it.
QString Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// Sets an environment variable for the test's time, and puts the old value back.
class EnvironmentValue {
public:
    // The old state is read in the initializers, before the body overwrites it. Only the pointer
    // to the name is kept, so the name must outlive the object, as the literals passed here do.
    EnvironmentValue(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qEnvironmentVariable(name)) {
        qputenv(name_, value.toLocal8Bit());
    }
    ~EnvironmentValue() {
        // A variable that was not set before is removed again, since an empty one left behind
        // would still count as set.
        if (had_)
            qputenv(name_, old_.toLocal8Bit());
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QString old_;
};

TEST(WindowsDrives, Drive2ListsEveryDriveLetterAsTheSystemHasThem) {
    const QList<DriveEntry> drives = StandardDrives({});
    const QFileInfoList letters = QDir::drives();
    ASSERT_EQ(drives.size(), letters.size());
    for (qsizetype i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].root, letters[i].filePath());
        EXPECT_EQ(drives[i].label, letters[i].filePath().left(2).toLower());
    }
    QStringList labels;
    for (const DriveEntry& drive : drives) labels << drive.label;
    EXPECT_TRUE(labels.contains("c:")) << labels.join(' ').toStdString();
}

class WindowsPlacesTest : public Form1Test {};

// The real test of readiness, not a stand-in: a letter no drive has is not ready.
TEST_F(WindowsPlacesTest, ADriveLetterWithoutADriveIsToldNotReady) {
    auto* drive2 = Find<DriveList>("Drive2");
    QString missing;
    // Takes the first letter from B to Y whose root does not exist: with drives on B and C only,
    // that is "D:/".
    for (char letter = 'B'; letter <= 'Y' && missing.isEmpty(); ++letter) {
        const QString root = QString(QLatin1Char(letter)) + ":/";
        if (!QFileInfo::exists(root)) missing = root;
    }
    ASSERT_FALSE(missing.isEmpty());
    // C: stands at index 0, so one press of Down goes to the missing drive. The list must then
    // tell of it once and be back at index 0.
    drive2->SetDrives(QList<DriveEntry>{{"c:", "C:/"}, {missing.left(2).toLower(), missing}});
    QTest::keyClick(drive2, Qt::Key_Down);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0],
              "The drive " + QDir::toNativeSeparators(missing) + " is not ready.");
    EXPECT_EQ(drive2->currentIndex(), 0);
}

TEST_F(WindowsPlacesTest, TheDriveOfAFolderIsFoundWhateverTheCaseOfItsLetter) {
    auto* drive2 = Find<DriveList>("Drive2");
    drive2->SetDrives(QList<DriveEntry>{{"c:", "C:/"}, {"z:", "Z:/"}});
    drive2->ShowDriveOf("z:/usr");
    EXPECT_EQ(drive2->currentText(), "z:");
}

TEST_F(WindowsPlacesTest, AFolderNamedBeyondTheCodePageIsListedWhole) {
    const QString name = QString::fromUtf8("Øystein ᚠ 战斗");
    QDir(folder.Path()).mkpath(name);
    folder.CopyLog("internet_duel.log", folder.File(name));
    const std::filesystem::path local = LocalPath(folder.File(name));
    // The way there and back must keep every letter. The next check asks the file system itself,
    // since a path may survive the round trip and still not name the folder just made.
    EXPECT_EQ(FromLocalPath(local), folder.File(name));
    EXPECT_TRUE(std::filesystem::is_directory(local));
    Find<FolderList>("Dir2")->SetPath(folder.File(name));
    auto* file2 = Find<LogFileList>("File2");
    EXPECT_EQ(file2->count(), 1);
}

class WindowsGameSearchTest : public testing::Test {
protected:
    // The environment has to be set before this is called. The tests declare their
    // EnvironmentValue objects ahead of the result, so those are destroyed after it and their
    // values hold for the whole life of the start.
    std::unique_ptr<startup::StartUp> StartAndEnter() {
        startup::StartOptions options;
        options.lookForGame = true;
        auto start = std::make_unique<startup::StartUp>(std::move(options));
        start->Run();
        QTest::mouseClick(start->Splash().findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        return start;
    }

    WorkingFolder folder;  // the folder started in: no unit production table
    MessageRecorder messages;
};

TEST_F(WindowsGameSearchTest, TheRootsAreTheProgramFilesFoldersThenTheStartingFolders) {
    const EnvironmentValue programs("ProgramFiles", folder.File("Programs"));
    const EnvironmentValue programs86("ProgramFiles(x86)", folder.File("Programs (x86)"));
    // Differs from the first folder in case alone, so it must not appear in the list a second
    // time.
    const EnvironmentValue programs64("ProgramW6432", folder.File("PROGRAMS"));
    std::vector<std::filesystem::path> want = {LocalPath(folder.File("Programs")),
                                               LocalPath(folder.File("Programs (x86)")),
                                               LocalPath(QDir::currentPath())};
    // compare gives 0 for equal paths, so the program's own folder is expected as a fourth root
    // only when it is not the current one.
    if (QDir::cleanPath(QCoreApplication::applicationDirPath())
            .compare(QDir::currentPath(), Qt::CaseInsensitive))
        want.push_back(LocalPath(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(startup::GameSearchRootsHere({}), want)
        << "each folder once, whatever the case of its name";
}

TEST_F(WindowsGameSearchTest, TheGamesFolderInProgramFilesBecomesTheWorkingFolder) {
    const QString game = folder.File("Programs/Studio/The Game");
    QDir().mkpath(game);
    folder.WriteFile("Programs/Studio/The Game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    folder.CopyLog("internet_duel.log", game);
    const EnvironmentValue programs("ProgramFiles", folder.File("Programs"));
    const EnvironmentValue programs86("ProgramFiles(x86)", folder.File("none"));
    const EnvironmentValue programs64("ProgramW6432", folder.File("none"));
    const auto start = StartAndEnter();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(game));
    EXPECT_EQ(start->UnitProd().rowCount, 1);
    EXPECT_EQ(start->MainWindow().findChild<LogFileList*>("File2")->count(), 1);
}

TEST_F(WindowsGameSearchTest, TheGamesFolderBelowTheFolderStartedInIsFound) {
    const QString game = folder.File("Games/The Game");
    QDir().mkpath(game);
    folder.WriteFile("Games/The Game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    // With all three variables pointing away from the game, the only way to it is down from the
    // folder started in.
    const EnvironmentValue programs("ProgramFiles", folder.File("none"));
    const EnvironmentValue programs86("ProgramFiles(x86)", folder.File("none"));
    const EnvironmentValue programs64("ProgramW6432", folder.File("none"));
    const auto start = StartAndEnter();
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(game));
    EXPECT_EQ(start->UnitProd().rowCount, 1);
}

}  // namespace
}  // namespace skald::ui::test
