// Where skald starts: the command line read (skald [FOLDER|FILE], --help, --version), a
// folder or file given becoming the working folder, a path that cannot be taken told once,
// and the game's folder found in a Wine prefix when the folder started in lacks the table.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "folder_list.h"
#include "log_file_list.h"
#include "path_text.h"
#include "read/utf8_path.h"
#include "start_arguments.h"
#include "start_up.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using startup::StartArguments;
using Action = StartArguments::Action;

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    Action action;
    std::string path;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << c.name;
}

const ArgumentsCase kArgumentsCases[] = {
    {"None", {}, Action::Start, ""},
    {"AFolder", {"/games/logs"}, Action::Start, "/games/logs"},
    {"Help", {"--help"}, Action::Help, ""},
    {"ShortHelp", {"-h"}, Action::Help, ""},
    {"Version", {"--version"}, Action::Version, ""},
    {"HelpBesideWhatOnlyQtKnows", {"-platform", "offscreen", "--help"}, Action::Help, ""},
    {"UnknownOption", {"--colour"}, Action::BadUsage, ""},
    {"TwoPaths", {"a", "b"}, Action::BadUsage, ""},
    {"DashDashEndsTheOptions", {"--", "--help"}, Action::Start, "--help"},
    {"ADashAloneIsAPath", {"-"}, Action::Start, "-"},
};

class StartArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTest, ReadsTheCommandLine) {
    const ArgumentsCase& c = GetParam();
    const StartArguments read = startup::ParseStartArguments(c.args);
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.path, c.path);
    EXPECT_EQ(read.problem.empty(), c.action != Action::BadUsage);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartArgumentsTest, testing::ValuesIn(kArgumentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What Qt would take out of the arguments is left out before there is a QApplication, so that
// a bad argument is told without a display.
TEST(WithoutQtOptionsTest, LeavesOutWhatQtTakes) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> kept;
    } cases[] = {
        {{"-platform", "offscreen", "logs"}, {"logs"}},
        {{"--style", "Fusion", "-reverse", "--colour"}, {"--colour"}},
        {{"-qwindowgeometry", "100x100", "-testability"}, {}},
        {{"-platform"}, {"-platform"}},
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}},
        {{"-platformx", "a"}, {"-platformx", "a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(startup::WithoutQtOptions(c.args), c.kept);
}

TEST(WithoutQtOptionsTest, BadUsageIsWordedAsSkaldReportWordsIt) {
    const StartArguments read =
        startup::ParseStartArguments(startup::WithoutQtOptions({"-style", "x", "--colour"}));
    ASSERT_EQ(read.action, Action::BadUsage);
    EXPECT_EQ(startup::BadUsageText(read.problem),
              "skald: unknown option '--colour'\nTry 'skald --help'.\n");
}

const QByteArray kUnitProd =
    "Vikings unit production\r\nDATA START\r\n"
    "Hirdmen\tInfantry\t1\t2\t3\t4\t5\t6\t7\tNorse\tYes\t\r\n\r\n"
    "KHorse\r\n";

startup::StartOptions Given(const QString& path) {
    startup::StartOptions options;
    options.path = path.toStdString();
    return options;
}

QString Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

class StartPlaceTest : public testing::Test {
protected:
    // Starts as main() does with `options`, and enters the main window.
    std::unique_ptr<startup::StartUp> StartAndEnter(startup::StartOptions options) {
        auto start = std::make_unique<startup::StartUp>(std::move(options));
        start->Run();
        QTest::mouseClick(start->Splash().findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        return start;
    }

    WorkingFolder folder;  // the folder started in: no unit production table
    MessageRecorder messages;
};

TEST_F(StartPlaceTest, AFolderGivenIsTheWorkingFolder) {
    QDir(folder.Path()).mkpath("game");
    folder.WriteFile("game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    folder.CopyLog("internet_duel.log", folder.File("game"));
    const auto start = StartAndEnter(Given(folder.File("game")));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(start->UnitProd().rowCount, 1);
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(folder.File("game")));
    EXPECT_EQ(start->MainWindow().findChild<LogFileList*>("File2")->count(), 1);
}

TEST_F(StartPlaceTest, AFileGivenIsReadOnceTheMainWindowIsShown) {
    QDir(folder.Path()).mkpath("game");
    folder.WriteFile("game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    folder.CopyLog("internet_duel.log", folder.File("game"));
    folder.CopyLog("internet_second.log", folder.File("game"));
    const auto start = StartAndEnter(Given(folder.File("game/internet_second.log")));
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(folder.File("game")));
    EXPECT_TRUE(start->MainWindow().LogChosen());
    auto* file2 = start->MainWindow().findChild<LogFileList*>("File2");
    ASSERT_NE(file2->currentItem(), nullptr);
    EXPECT_EQ(file2->currentItem()->text(), "internet_second.log");
    EXPECT_EQ(start->MainWindow().Records().summary.battleName,
              ReadAlone(folder.File("game/internet_second.log")).summary.battleName);
}

// A path that cannot be taken is named with its reason, and the start goes on as without
// it: here in a folder without the table, so the table's own message follows.
// A file whose name is not UTF-8 is opened by its real bytes, as a click on it in File2 opens it.
TEST_F(StartPlaceTest, AFileGivenByBytesThatAreNotUtf8IsRead) {
    QDir(folder.Path()).mkpath("game");
    folder.WriteFile("game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    const std::string bytes = PathBytes(folder.File("game")) + "/internet_\xE9t\xE9.log";
    {
        QFile source(QStringLiteral(SKALD_FIXTURES "/ui/internet_second.log"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        std::ofstream(bytes, std::ios::binary) << source.readAll().toStdString();
    }
    startup::StartOptions options;
    options.path = bytes;
    const auto start = StartAndEnter(std::move(options));
    EXPECT_TRUE(start->MainWindow().LogChosen());
    auto* file2 = start->MainWindow().findChild<LogFileList*>("File2");
    ASSERT_NE(file2->currentItem(), nullptr);
    EXPECT_EQ(PathBytes(file2->PathOf(file2->currentItem()->data(Qt::UserRole).toString())), bytes);
    EXPECT_FALSE(start->MainWindow().Records().summary.battleName.empty());
    std::remove(bytes.c_str());  // a name Qt's own removal of the folder cannot give
}

TEST_F(StartPlaceTest, APathThatCannotBeTakenIsToldAndLeftAside) {
    const std::string missing = folder.File("no such folder").toStdString();
    const auto start = StartAndEnter(Given(QString::fromStdString(missing)));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[0], QString::fromStdString("\"" + missing +
                                                        "\" cannot be opened: No such file or "
                                                        "directory. Skald starts without it."));
    EXPECT_TRUE(messages.texts[1].startsWith("Its most likely that you miss a file"));
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(folder.Path()));
    EXPECT_FALSE(start->MainWindow().LogChosen());
}

// A start in a folder without the table, as a desktop menu starts in the home folder: the
// game's folder deep in the home's Wine prefix becomes the working folder, with no message.
TEST_F(StartPlaceTest, TheGamesFolderIsFoundInAWinePrefix) {
    const QString game = folder.File("home/.wine/drive_c/Program Files/Studio/Game");
    QDir().mkpath(game);
    QDir().mkpath(folder.File("home/.wine/dosdevices"));
    folder.WriteFile("home/.wine/drive_c/Program Files/Studio/Game/VIKINGS_UNIT_PROD.txt",
                     kUnitProd);
    folder.CopyLog("internet_duel.log", game);
    startup::StartOptions options;
    options.lookForGame = true;
    options.places.home = folder.File("home").toStdString();
    const auto start = StartAndEnter(options);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(game));
    EXPECT_EQ(start->UnitProd().rowCount, 1);
}

// The folder started in wins when it holds the table, and the search finds nothing in a
// home without prefixes: the start is the Parts' own.
TEST_F(StartPlaceTest, TheFolderStartedInStaysWhenItHoldsTheTableOrNothingIsFound) {
    QDir().mkpath(folder.File("home/.wine/drive_c/Game"));
    folder.WriteFile("home/.wine/drive_c/Game/VIKINGS_UNIT_PROD.txt", kUnitProd);
    folder.WriteFile("VIKINGS_UNIT_PROD.txt", kUnitProd);
    startup::StartOptions options;
    options.lookForGame = true;
    options.places.home = folder.File("home").toStdString();
    StartAndEnter(options);
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(folder.Path()));
    EXPECT_TRUE(messages.texts.isEmpty());

    ASSERT_TRUE(QFile::remove(folder.File("VIKINGS_UNIT_PROD.txt")));
    options.places.home = folder.File("empty home").toStdString();
    StartAndEnter(options);
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(folder.Path()));
    EXPECT_EQ(messages.texts.size(), 1);
}

// A folder whose name is not UTF-8 (Latin-1 here) holding the table: given on the command
// line, or started in while the game lies in a Wine prefix, it is the working folder and
// its table is read. Qt spells such a folder's name with replacement characters.
TEST_F(StartPlaceTest, AFolderNamedInLatin1HoldingTheTableIsReadAsAnyOther) {
    const std::filesystem::path started = std::filesystem::current_path();
    const std::filesystem::path league = started / "Bj\xF8rn";
    struct Removed {
        const std::filesystem::path& path;
        ~Removed() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removed{league};
    ASSERT_TRUE(std::filesystem::create_directory(league));
    std::ofstream(league / "VIKINGS_UNIT_PROD.txt", std::ios::binary) << kUnitProd.toStdString();
    const QString game = folder.File("home/.wine/drive_c/Game");
    QDir().mkpath(game);
    QDir().mkpath(folder.File("home/.wine/dosdevices"));
    folder.WriteFile("home/.wine/drive_c/Game/VIKINGS_UNIT_PROD.txt", kUnitProd);

    startup::StartOptions given;
    given.path = league.string();
    auto start = StartAndEnter(given);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(start->UnitProd().rowCount, 1);
    EXPECT_EQ(std::filesystem::current_path(), league);

    startup::StartOptions startedIn;
    startedIn.lookForGame = true;
    startedIn.places.home = folder.File("home").toStdString();
    start = StartAndEnter(startedIn);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    EXPECT_EQ(start->UnitProd().rowCount, 1);
    EXPECT_EQ(std::filesystem::current_path(), league) << "the game's folder taken instead";
    std::filesystem::current_path(started);
}

// Started in a folder whose name is not UTF-8, Dir2 opens in that folder, by its bytes, and
// File2 lists its logs (Qt's own working folder spells the name with replacement characters,
// a folder that does not exist). Windows names are UTF-16: there the same word is spelt
// whole, through the same conversion.
TEST_F(StartPlaceTest, TheListsOpenInAFolderStartedInThatIsNamedInLatin1) {
#ifdef Q_OS_WIN
    const std::filesystem::path name(u8"Sk\u00E6rings");
    const QString shown = QString::fromUtf8("Sk\u00E6rings");
#else
    const std::filesystem::path name("Sk\xE6rings");
    const QString shown = QString::fromUtf8("Sk\uFFFDrings");
#endif
    const auto held = [](const std::filesystem::path& path) {
        return QDir::fromNativeSeparators(PathText(Utf8Of(path)));
    };
    const std::filesystem::path started = std::filesystem::current_path();
    const std::filesystem::path league = started / name;
    struct Left {
        const std::filesystem::path& started;
        const std::filesystem::path& league;
        ~Left() {
            std::error_code ignored;
            std::filesystem::current_path(started, ignored);
            std::filesystem::remove_all(league, ignored);
        }
    } left{started, league};
    ASSERT_TRUE(std::filesystem::create_directory(league));
    ASSERT_TRUE(std::filesystem::create_directory(league / "season"));
    ASSERT_TRUE(std::filesystem::copy_file(SKALD_FIXTURES "/ui/internet_duel.log",
                                           league / "internet_duel.log"));
    std::filesystem::current_path(league);

    const auto start = StartAndEnter({});
    auto* dir2 = start->MainWindow().findChild<FolderList*>("Dir2");
    ASSERT_NE(dir2, nullptr);
    EXPECT_EQ(dir2->Path(), held(league));
    ASSERT_NE(dir2->currentItem(), nullptr);
    EXPECT_EQ(dir2->currentItem()->text().trimmed(), shown);
    const auto* file2 = start->MainWindow().findChild<LogFileList*>("File2");
    ASSERT_EQ(file2->count(), 1);
    EXPECT_EQ(file2->item(0)->text(), "internet_duel.log");

    // The folder inside it is listed and opens, the Latin-1 folder above it.
    const int current = dir2->currentRow();
    ASSERT_EQ(dir2->count(), current + 2);
    QListWidgetItem* season = dir2->item(current + 1);
    EXPECT_EQ(season->text().trimmed(), "season");
    emit dir2->itemActivated(season);
    EXPECT_EQ(dir2->Path(), held(league / "season"));
    EXPECT_EQ(dir2->currentRow(), current + 1);
    EXPECT_EQ(dir2->item(current)->text().trimmed(), shown);
    EXPECT_EQ(file2->count(), 0);
}

}  // namespace
}  // namespace skald::ui::test
