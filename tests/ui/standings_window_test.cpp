// The standings window, opened from File2's context menu: the core's standings of the
// folder's logs, sortable by any column; the logs that warned or failed with their reasons;
// the footer's counts; a player's battles, one of which opens in the main window. The logs
// are read off the window's thread: the windows stay responsive while they are read, and
// Cancel stops the read.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSemaphore>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <optional>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#define SKALD_POSIX 1
#endif

#include <gmock/gmock.h>

#include "battle/war_belt_report.h"
#include "context_menu_support.h"
#include "folder_list.h"
#include "player_battles_window.h"
#include "read/battle_log_folder.h"
#include "season/standings_cells.h"
#include "standing_cells.h"
#include "standings_model.h"
#include "standings_window.h"
#include "ui_test_support.h"
#include "versus_window.h"

namespace skald::ui::test {
namespace {

// Used both to choose the entry and to check that the menu offers it.
const QString kStandingsCommand = QStringLiteral("Standings of this folder...");

class StandingsTest : public Form1Test {
protected:
    // A folder of logs: [Wolf]Gormax and Sigrun fight in two of them, one is damaged, and a
    // pipe named like a log cannot be read (as root too).
    QString MakeLeague() {
        const QString league = folder.File("league");
        QDir(folder.Path()).mkdir("league");
        for (const char* log : {"internet_duel.log", "internet_rematch.log", "internet_second.log",
                                "internet_damaged.log"})
            folder.CopyLog(log, league);
        // Must be passed over and not counted. The folder then holds five logs by name where pipes
        // exist: four are read, the damaged one among them, and one fails, as the footer says.
        folder.WriteFile("league/notes.txt", "not a log");
#ifdef SKALD_POSIX
        // Opening a pipe that has no writer would block the reader for good, so the log has to be
        // refused by its file type before it is opened.
        EXPECT_EQ(mkfifo(QFile::encodeName(league + "/internet_pipe.log").constData(), 0600), 0);
#endif
        return league;
    }

    // As a user opens them: File2 on `dir`, then its context menu.
    StandingsWindow* OpenStandings(const QString& dir) {
        Find<FolderList>("Dir2")->SetPath(dir);
        EXPECT_TRUE(ChooseFromContextMenu(File2(), kStandingsCommand).contains(kStandingsCommand));
        auto* window = form->findChild<StandingsWindow*>();
        EXPECT_NE(window, nullptr);
        // The null check matters because the EXPECT above does not stop the function; callers
        // assert on the pointer they get back.
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    // Returns false when the read is still going after 30 seconds, so callers assert on it before
    // they look at the results.
    static bool WaitForRead(const StandingsWindow* window) {
        return WaitFor([window] { return !window->Reading(); }, 30000);
    }

    // The core's standings of `paths`, each read on its own.
    static Standings CoreStandings(const std::vector<std::string>& paths) {
        // Starts without aliases, which suits the league: no alias file is put into it.
        Standings standings;
        for (const std::string& path : paths) standings.AddLogFile(path);
        return standings;
    }
    // The core's own listing, in its own order. The Cancel test relies on that order when it takes
    // the first ten paths as the ones the window has read.
    static std::vector<std::string> Logs(const QString& dir) {
        return BattleLogsInFolder(dir.toStdString()).paths;
    }

    template <typename T>
    static T* In(const QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The table's texts as shown, row by row.
    static QList<QStringList> ShownRows(const StandingsWindow* window) {
        const QAbstractItemModel* shown = In<QTableView>(window, "StandingsTable")->model();
        QList<QStringList> rows;
        for (int r = 0; r < shown->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < shown->columnCount(); ++c)
                row << shown->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
    static QList<QStringList> CoreRows(const std::vector<PlayerStanding>& table) {
        QList<QStringList> rows;
        for (const PlayerStanding& player : table) {
            QStringList row;
            for (const std::string& cell : StandingCells(player, SystemDecimalSeparator()))
                row << WindowScore(cell);
            rows << row;
        }
        return rows;
    }
    static QStringList Column(const QList<QStringList>& rows, int column) {
        QStringList cells;
        for (const QStringList& row : rows) cells << row[column];
        return cells;
    }
    static void ClickHeading(const StandingsWindow* window, int column) {
        QHeaderView* header = In<QTableView>(window, "StandingsTable")->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    }
};

TEST_F(StandingsTest, ShowTheCoresStandingsOfTheFolderAndEveryLogThatWarnedOrFailed) {
    // Puts a log into the main window before the league is read, so that the end of the test can
    // tell whether reading the folder disturbed it.
    ClickLog("internet_duel.log");
    const BattleRecords before = ReadAlone(folder.File("internet_duel.log"));
    const QString league = MakeLeague();
    StandingsWindow* window = OpenStandings(league);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));

    const Standings core = CoreStandings(Logs(league));
    // Asserted because the loop below indexes both sides with the same row number.
    ASSERT_EQ(window->Model()->rowCount(), static_cast<int>(core.Table().size()));
    // Compares the standings as values, before the comparison of texts, where formatting could
    // hide a difference.
    for (int r = 0; r < window->Model()->rowCount(); ++r)
        EXPECT_EQ(window->Model()->Row(r), core.Table()[static_cast<std::size_t>(r)]);
    EXPECT_EQ(ShownRows(window), CoreRows(core.Table()));
    EXPECT_EQ(In<QLabel>(window, "StandingsFooter")->text(),
              QString::fromStdString(LogCountsText(core.Counts())));

    QStringList problems;
    const auto* list = In<QListWidget>(window, "StandingsProblems");
    for (int i = 0; i < list->count(); ++i) problems << list->item(i)->text();
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(list->isVisible());
    // A log and its warnings share one list entry, split here at the line break and indent. Three
    // warnings are spelled out and the rest counted: 12 less 3 leaves "and 9 more".
    EXPECT_EQ(
        problems[0].split("\n    "),
        (QStringList{"internet_damaged.log: read with 12 warnings",
                     "line 42: the value of \"Kills This Battle:\" is not a number; 0 is taken",
                     "line 43: the value of \"Kills This Battle:\" is not a number; 0 is taken",
                     "line 44: the value of \"Kills This Battle:\" is not a number; 0 is taken",
                     "and 9 more"}));
    // The entry's text has the bare file name; the full path is in the tooltip.
    EXPECT_EQ(list->item(0)->toolTip(), league + "/internet_damaged.log");
#ifdef SKALD_POSIX
    // The first entry is compared with itself, so this checks the second one and that no third
    // follows, such as one for notes.txt.
    EXPECT_EQ(problems,
              (QStringList{problems[0], "internet_pipe.log: failed: It is not a regular file"}));
    EXPECT_EQ(In<QLabel>(window, "StandingsFooter")->text(),
              "4 logs read, 1 with warnings, 1 failed");
#endif
    // The progress bar and Cancel belong to a running read and are hidden once it ends.
    EXPECT_FALSE(In<QProgressBar>(window, "StandingsProgress")->isVisible());
    EXPECT_FALSE(In<QPushButton>(window, "StandingsCancel")->isVisible());
    EXPECT_EQ(form->Records().summary, before.summary) << "the read touched the window's records";
    EXPECT_EQ(*form->Records().players, *before.players);
    // Warnings and failures go to the list in the window and raise no message box.
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

TEST_F(StandingsTest, AFolderThatCannotBeListedIsToldWhy) {
    QDir(folder.Path()).mkdir("gone");
    Find<FolderList>("Dir2")->SetPath(folder.File("gone"));
    // The folder is removed after Dir2 has taken it, so the command runs on a path that was good
    // when chosen and has since gone.
    ASSERT_TRUE(QDir(folder.File("gone")).removeRecursively());
    StandingsWindow* window = OpenStandings(folder.File("gone"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    EXPECT_EQ(In<QLabel>(window, "StandingsFooter")->text(),
              "The folder cannot be listed: No such file or directory");
    // A failed listing leaves an empty table and no list of problems; the reason stands in the
    // footer alone.
    EXPECT_EQ(window->Model()->rowCount(), 0);
    EXPECT_FALSE(In<QListWidget>(window, "StandingsProblems")->isVisible());
}

// The right click that opens File2's menu neither reads a log nor marks one: the list keeps
// marking the log shown.
TEST_F(StandingsTest, ARightClickOnFile2LeavesTheChosenLogMarked) {
    ClickLog("internet_duel.log");
    const QList<QListWidgetItem*> second =
        File2()->findItems("internet_second.log", Qt::MatchExactly);
    ASSERT_EQ(second.size(), 1);
    const QPoint onSecond = File2()->visualItemRect(second.front()).center();
    // visualItemRect gives viewport coordinates, so the click goes to the viewport. Qt's item
    // views by default make the item under a press current whichever button it is, which the list
    // has to prevent here.
    QTest::mouseClick(File2()->viewport(), Qt::RightButton, {}, onSecond);
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_duel.log");
    EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon");
}

// Figures sort as numbers, highest first on the first click; a third click brings back the
// core's order. Costs: 1150, 400, 390, 200, 180, which as texts would sort otherwise.
TEST_F(StandingsTest, SortByAnyColumnNumbersAsNumbers) {
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    const QList<QStringList> coreOrder = ShownRows(window);
    const int cost = 7;
    ASSERT_EQ(window->Model()->headerData(cost, Qt::Horizontal).toString(), "Cost");

    ClickHeading(window, cost);
    EXPECT_EQ(Column(ShownRows(window), cost), (QStringList{"1150", "400", "390", "200", "180"}));
    ClickHeading(window, cost);
    EXPECT_EQ(Column(ShownRows(window), cost), (QStringList{"180", "200", "390", "400", "1150"}));
    ClickHeading(window, cost);
    EXPECT_EQ(ShownRows(window), coreOrder);

    ClickHeading(window, kStandingsNameColumn);
    EXPECT_EQ(Column(ShownRows(window), kStandingsNameColumn),
              (QStringList{"[Wolf]Gormax", "Eadric", "Harald", "Sigrun",
                           QString::fromUtf8("Þórir Hundr")}));
    const int warBeltScore = kStandingsColumns - 1;
    ClickHeading(window, warBeltScore);
    EXPECT_EQ(Column(ShownRows(window), kStandingsNameColumn).mid(2),
              (QStringList{"[Wolf]Gormax", "Eadric", QString::fromUtf8("Þórir Hundr")}));
}

// The filter box narrows the players and the clans as one types, whatever the case and the
// accents; emptied, it shows every row again.
TEST_F(StandingsTest, TheFilterFindsNamesAndClansWithCaseAndAccentsFolded) {
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    auto* filter = In<QLineEdit>(window, "StandingsFilter");
    const int all = static_cast<int>(ShownRows(window).size());
    const std::pair<const char*, QStringList> cases[] = {
        {"thorir", {QString::fromUtf8("Þórir Hundr")}},
        {"HUNDR", {QString::fromUtf8("Þórir Hundr")}},
        {"wolf", {"[Wolf]Gormax"}},
        {"nobody", {}},
    };
    for (const auto& [typed, names] : cases) {
        filter->clear();
        QTest::keyClicks(filter, typed);
        EXPECT_EQ(Column(ShownRows(window), kStandingsNameColumn), names) << typed;
    }
    filter->clear();
    EXPECT_EQ(ShownRows(window).size(), all);

    QTest::keyClicks(filter, "WOLF");
    const QAbstractItemModel* clans = In<QTableView>(window, "ClansTable")->model();
    ASSERT_EQ(clans->rowCount(), 1);
    EXPECT_EQ(clans->index(0, 0).data().toString(), "Wolf");
}

// A rating's cell tells its mu and sigma; two players chosen, "Compare" opens their record
// with both players' scores in one chart.
TEST_F(StandingsTest, TwoPlayersChosenCompareInAWindowOfTheirOwn) {
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    auto* table = In<QTableView>(window, "StandingsTable");
    const QAbstractItemModel* shown = table->model();
    EXPECT_EQ(shown->headerData(kStandingsRankColumn, Qt::Horizontal).toString(), "Rank");
    EXPECT_EQ(shown->index(0, kStandingsRankColumn).data().toString(), "1");
    EXPECT_THAT(
        shown->index(0, kStandingsRatingColumn).data(Qt::ToolTipRole).toString().toStdString(),
        ::testing::HasSubstr("sigma"));

    auto* compare = In<QPushButton>(window, "StandingsCompare");
    EXPECT_FALSE(compare->isEnabled());
    QItemSelectionModel* chosen = table->selectionModel();
    for (const char* name : {"[Wolf]Gormax", "Sigrun"}) {
        const QModelIndexList found = shown->match(shown->index(0, kStandingsNameColumn),
                                                   Qt::DisplayRole, name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        chosen->select(found.front(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    ASSERT_TRUE(compare->isEnabled());
    QTest::mouseClick(compare, Qt::LeftButton);

    VersusWindow* versus = window->CompareWindow();
    ASSERT_TRUE(versus->isVisible());
    // They met once, in internet_rematch.log, where Gormax attacked and won.
    EXPECT_EQ(versus->List()->topLevelItemCount(), 1);
    EXPECT_EQ(versus->Series(0)->count(), 1);
    EXPECT_EQ(versus->Series(1)->count(), 1);
    EXPECT_THAT(versus->Record()->text().toStdString(),
                ::testing::HasSubstr("Battles against each other: 1; won by the side of "
                                     "[Wolf]Gormax: 1, by the side of Sigrun: 0"));
}

// The arrow of the heading sorted by points the way the rows run: down while the highest is
// on top, up after the second click. It is told by the heading as drawn: the arrow's widest
// row of pixels is at its top when it points down.
TEST_F(StandingsTest, TheSortArrowPointsTheWayTheRowsRun) {
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    QHeaderView* header = In<QTableView>(window, "StandingsTable")->horizontalHeader();
    const int cost = 7;
    const auto arrowPointsDown = [&]() -> std::optional<bool> {
        const QImage shown = header->grab().toImage();
        const int left = header->sectionViewportPosition(cost);
        const int right = left + header->sectionSize(cost);
        std::vector<int> widths;
        for (int y = 0; y < shown.height(); ++y) {
            int width = 0;
            for (int x = std::max(0, right - 24); x < std::min(right, shown.width()); ++x) {
                const QColor c = shown.pixelColor(x, y);
                width += c.red() > 180 && c.green() > 130 && c.blue() < 140;  // the arrow's gold
            }
            if (width > 0) widths.push_back(width);
        }
        if (widths.size() < 3) return std::nullopt;
        return widths.front() > widths.back();
    };
    EXPECT_EQ(arrowPointsDown(), std::nullopt);  // not sorted yet: no arrow
    ClickHeading(window, cost);
    ASSERT_EQ(Column(ShownRows(window), cost).front(), "1150");
    EXPECT_EQ(arrowPointsDown(), std::optional<bool>(true));
    ClickHeading(window, cost);
    ASSERT_EQ(Column(ShownRows(window), cost).front(), "180");
    EXPECT_EQ(arrowPointsDown(), std::optional<bool>(false));
}

// A wide window widens the names, not the last column of figures; each column keeps at
// least the room its texts need, and nothing scrolls sideways, also beside a vertical scroll
// bar and once a sort has put its arrow in a column.
TEST_F(StandingsTest, TheRoomToSpareGoesToTheNames) {
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    window->resize(1800, 200);
    ASSERT_TRUE(WaitForRead(window));
    const auto settle = [] {
        for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
    };
    settle();
    auto* players = In<QTableView>(window, "StandingsTable");
    ASSERT_TRUE(players->verticalScrollBar()->isVisible()) << "the rows should overflow";
    EXPECT_EQ(players->horizontalScrollBar()->maximum(), 0);
    ClickHeading(window, 7);
    settle();
    EXPECT_EQ(players->horizontalScrollBar()->maximum(), 0) << "sorted by cost";
    for (const char* name : {"StandingsTable", "ClansTable"}) {
        auto* table = In<QTableView>(window, name);
        window->findChild<QTabWidget*>()->setCurrentWidget(table);
        settle();
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << name;
        QHeaderView* header = table->horizontalHeader();
        const int last = header->count() - 1;
        int names = -1;
        for (int c = 0; c < header->count() && names < 0; ++c)
            if (table->model()
                    ->headerData(c, Qt::Horizontal)
                    .toString()
                    .contains(QRegularExpression(QStringLiteral("^(Player|Clan)$"))))
                names = c;
        ASSERT_GE(names, 0) << name;
        EXPECT_GT(header->sectionSize(names), header->sectionSize(last)) << name;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            EXPECT_LT(table->fontMetrics().horizontalAdvance(
                          table->model()->index(r, last).data().toString()),
                      header->sectionSize(last))
                << name << " row " << r;
        EXPECT_GE(header->sectionSize(last), header->sectionSizeHint(last)) << name;
    }
}

// The standings open over the main window, wholly on the screen, and a player's battles over
// the standings, wherever the main window stands.
TEST_F(StandingsTest, TheWindowsOpenOverTheWindowTheyComeFrom) {
    const QRect free = form->screen()->availableGeometry();
    form->move(free.right() - form->frameGeometry().width() / 2, free.bottom() - 40);
    StandingsWindow* window = OpenStandings(MakeLeague());
    ASSERT_NE(window, nullptr);
    const QRect placed = window->frameGeometry();
    EXPECT_TRUE(free.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_NE(placed.topLeft(), free.topLeft());
    EXPECT_TRUE(placed.intersects(form->frameGeometry()));
    ASSERT_TRUE(WaitForRead(window));

    window->move(free.topLeft() + QPoint(10, 10));
    auto* table = In<QTableView>(window, "StandingsTable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, kStandingsNameColumn));
    QTest::keyClick(table, Qt::Key_Return);
    PlayerBattlesWindow* battles = window->BattlesWindow();
    ASSERT_TRUE(battles->isVisible());
    EXPECT_TRUE(free.contains(battles->frameGeometry()));
    EXPECT_TRUE(battles->frameGeometry().intersects(window->frameGeometry()));
    // The summary above the list, and the newest battle first.
    EXPECT_TRUE(battles->Summary()->text().startsWith("Battles: 2    Won: 2"))
        << battles->Summary()->text().toStdString();
    EXPECT_TRUE(battles->Summary()->text().contains("Rating: 6.7"))
        << battles->Summary()->text().toStdString();

    // Two players compared: their record over the standings too, wholly on the screen.
    battles->hide();
    QItemSelectionModel* chosen = table->selectionModel();
    chosen->clearSelection();
    for (int row : {0, 1})
        chosen->select(table->model()->index(row, kStandingsNameColumn),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(In<QPushButton>(window, "StandingsCompare"), Qt::LeftButton);
    const VersusWindow* versus = window->CompareWindow();
    ASSERT_TRUE(versus->isVisible());
    EXPECT_TRUE(free.contains(versus->frameGeometry()));
    EXPECT_TRUE(versus->frameGeometry().intersects(window->frameGeometry()));
}

// Enter on a player lists that player's battles; a double click on one shows it in the main
// window as a click on it in File2 would, File2 going to its folder.
TEST_F(StandingsTest, APlayersBattleOpensInTheMainWindow) {
    const QString league = MakeLeague();
    StandingsWindow* window = OpenStandings(league);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitForRead(window));
    auto* table = In<QTableView>(window, "StandingsTable");
    const QModelIndexList gormax = table->model()->match(
        table->model()->index(0, kStandingsNameColumn), Qt::DisplayRole, "[Wolf]Gormax");
    ASSERT_EQ(gormax.size(), 1);
    table->setFocus();
    table->setCurrentIndex(gormax.front());
    QTest::keyClick(table, Qt::Key_Return);

    PlayerBattlesWindow* battles = window->BattlesWindow();
    ASSERT_TRUE(battles->isVisible());
    EXPECT_EQ(battles->windowTitle(), "Battles of [Wolf]Gormax");
    const std::vector<PlayerBattle> expected =
        CoreStandings(Logs(league)).BattlesOf("[Wolf]Gormax");
    ASSERT_EQ(expected.size(), 2u);
    QTreeWidget* list = battles->List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Newest first: the rematch of 28/06/03 above the duel of 14/06/03.
    for (int i = 0; i < 2; ++i) {
        const auto cells =
            PlayerBattleCells(expected[static_cast<std::size_t>(1 - i)], SystemDecimalSeparator());
        for (int c = 0; c < kPlayerBattleColumns; ++c) {
            const bool score = c == kPlayerBattleColumns - 1;  // the War Belt score
            EXPECT_EQ(list->topLevelItem(i)->text(c),
                      score ? WindowScore(cells[c]) : QString::fromStdString(cells[c]))
                << i << "," << c;
        }
    }
    EXPECT_EQ(list->topLevelItem(0)->text(0), "internet_rematch.log");

    Find<FolderList>("Dir2")->SetPath(folder.Path());  // File2 elsewhere
    QTreeWidgetItem* rematch = list->topLevelItem(0);
    // A double click comes as a click, then its second press as a double click.
    const QPoint onRematch = list->visualItemRect(rematch).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRematch);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onRematch);

    EXPECT_EQ(Find<FolderList>("Dir2")->Path(), league);
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_rematch.log");
    const BattleRecords alone = ReadAlone(league + "/internet_rematch.log");
    const WarBeltReport report = BuildWarBeltReport(*alone.players, SystemDecimalSeparator());
    QStringList lines;
    for (const std::string& line : report.listLines) lines << QString::fromStdString(line);
    EXPECT_EQ(WarBeltLines(), lines);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(report.clipboardText));
    EXPECT_EQ(GridCells(), TableCells(alone, 0));
    EXPECT_TRUE(form->LogChosen());
}

// 200 logs from one template, with varied names.
class ManyLogsTest : public StandingsTest {
protected:
    static constexpr int kLogs = 200;

    QString MakeManyLogs() {
        QDir(folder.Path()).mkdir("many");
        QFile file(QStringLiteral(SKALD_FIXTURES "/ui/internet_second.log"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray logTemplate = file.readAll();
        for (int i = 0; i < kLogs; ++i) {
            // A fresh copy for each log, since replace() changes the bytes in place and the next
            // log needs the original names.
            QByteArray log = logTemplate;
            // The remainders vary the pairings: log 40 has Jarl 3 and Skald 17. As 37 and 23 share
            // no factor, a pair comes back only after 851 logs, so no two of the 200 have the same
            // one, while each name still fights in several logs.
            log.replace("Eadric", QByteArray("Jarl ") + QByteArray::number(i % 37));
            log.replace("Sigrun", QByteArray("Skald ") + QByteArray::number(i % 23));
            // The number is padded to three digits, 7 giving internet_007.log, so that order by
            // name is order by number.
            folder.WriteFile(QStringLiteral("many/internet_%1.log").arg(i, 3, 10, QChar('0')), log);
        }
        return folder.File("many");
    }

    // Opens the standings of `dir` with every read from now on held before log `heldAt`
    // until the gate opens (or ten seconds went by).
    StandingsWindow* OpenHeld(const QString& dir, int heldAt) {
        // The hook needs a window to be set on, and opening the window already starts a read
        // without it; that is why the command is chosen a second time below.
        StandingsWindow* window = OpenStandings(dir);
        if (!window) return nullptr;
        window->SetBeforeEachLog([this, heldAt](int index) {
            // Waits at one index and lets the others pass. The limit of 10000 ms keeps a test that
            // fails before opening the gate from hanging.
            if (index == heldAt) gate.tryAcquire(1, 10000);
        });
        ChooseFromContextMenu(File2(), kStandingsCommand);  // read again, held this time
        return window;
    }

    // Starts with no permits, so the held read waits until a test calls release().
    QSemaphore gate;
};

TEST_F(ManyLogsTest, TheWindowsStayResponsiveWhileTheLogsAreRead) {
    const QString many = MakeManyLogs();
    StandingsWindow* window = OpenHeld(many, 100);
    ASSERT_NE(window, nullptr);
    auto* progress = In<QProgressBar>(window, "StandingsProgress");
    // The hold is before index 100, so logs 0 to 99 are done and the bar stands at 100. From here
    // the read is known to be under way and halted.
    ASSERT_TRUE(WaitFor([&] { return progress->value() == 100; }));

    int ticks = 0;
    // Ticks alone would prove little if the read had ended; this records that it was still going
    // at each of them.
    bool readingAtEachTick = true;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        readingAtEachTick = readingAtEachTick && window->Reading();
    });
    timer.start(5);
    // Timer events arrive only while the window's thread runs its event loop. Three ticks need
    // about 15 ms, so the limit of 3000 ms is reached only if that thread is blocked.
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }, 3000));
    EXPECT_TRUE(readingAtEachTick);
    EXPECT_EQ(progress->maximum(), kLogs);
    // The main window takes a click meanwhile.
    Find<FolderList>("Dir2")->SetPath(folder.Path());
    ClickLog("internet_duel.log");
    EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon");
    // The click on a log neither ended the read nor waited for it.
    EXPECT_TRUE(window->Reading());
    timer.stop();

    // One permit is enough, as the read waits at a single index.
    gate.release();
    ASSERT_TRUE(WaitForRead(window));
    const Standings core = CoreStandings(Logs(many));
    // The hold and the click in between must leave no trace: the result equals a plain read of the
    // 200 logs.
    EXPECT_EQ(ShownRows(window), CoreRows(core.Table()));
    EXPECT_EQ(In<QLabel>(window, "StandingsFooter")->text(),
              "200 logs read, 0 with warnings, 0 failed");
}

TEST_F(ManyLogsTest, CancelStopsTheReadAndShowsWhatWasRead) {
    const QString many = MakeManyLogs();
    StandingsWindow* window = OpenHeld(many, 10);
    ASSERT_NE(window, nullptr);
    auto* progress = In<QProgressBar>(window, "StandingsProgress");
    // Ten logs, 0 to 9, have been read and the eleventh is held, which fixes the point where
    // Cancel takes effect.
    ASSERT_TRUE(WaitFor([&] { return progress->value() == 10; }));
    auto* cancel = In<QPushButton>(window, "StandingsCancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The button goes grey at once, although the read is still held and has not ended.
    EXPECT_FALSE(cancel->isEnabled());
    // Opened after the click: the other way round, the read could run on past log 10 before Cancel
    // reached it.
    gate.release();
    ASSERT_TRUE(WaitForRead(window));

    std::vector<std::string> first = Logs(many);
    // Keeps the paths read before the hold. Log 10 was waiting when Cancel came and must not be
    // counted.
    first.resize(10);
    const Standings core = CoreStandings(first);
    EXPECT_EQ(ShownRows(window), CoreRows(core.Table()));
    // The partial result is kept and shown, with the footer naming both the logs read and the
    // total.
    EXPECT_EQ(In<QLabel>(window, "StandingsFooter")->text(),
              "Stopped after 10 of 200 logs: 10 logs read, 0 with warnings, 0 failed");
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
}

}  // namespace
}  // namespace skald::ui::test
