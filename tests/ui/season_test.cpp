// A season in the standings window: the folder's alias file applied and told of, the clans'
// tab, a clan's and a player's battles with their units and the chart of their scores (whose
// points open their battles), and the fates chart of the army drawn in the main window; each
// chart copied as a picture and saved as PNG and SVG.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "battle/unit_outcome.h"
#include "chart_view.h"
#include "context_menu_support.h"
#include "fates_chart_window.h"
#include "folder_list.h"
#include "player_battles_window.h"
#include "read/battle_log_folder.h"
#include "score_chart.h"
#include "season/aliases.h"
#include "season/battle_series.h"
#include "season/standings_table.h"
#include "small_disk.h"
#include "standings_model.h"
#include "standings_read.h"
#include "standings_view.h"
#include "standings_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// Runs the standings window, its battle lists and the charts through the widgets a user works, and
// compares what they show with figures the tests compute from the core over the same logs. The
// fixture copies the clans' folder, opens its standings from File2's context menu and waits for
// the read to end, since the models are compared only after that. From there a test activates a
// row, which fills the battles window, or draws a player's army and opens its fates chart. The
// last test needs no window and works the reading thread directly.
const QString kClans = QStringLiteral(SKALD_FIXTURES "/core/clans");

// Both sides of a comparison are brought to the same form, rows of strings, so a mismatch shows as
// the text a user would see. The folder, the form and the message record come from Form1Test.
class SeasonTest : public Form1Test {
protected:
    // The clans' fixture folder, copied: two logs and their alias file.
    QString MakeSeason() {
        const QString season = folder.File("season");
        // The folder has to be there before the copies, because QFile::copy makes no directories.
        QDir(folder.Path()).mkdir("season");
        for (const QString& name : QDir(kClans).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(kClans + '/' + name, season + '/' + name));
        return season;
    }

    // Points Dir2 at `dir` first, as the menu command takes the folder shown there. A missing
    // window is reported by EXPECT and returned as null, because ASSERT cannot be used in a
    // function that returns a value; callers therefore check the pointer before using it.
    StandingsWindow* OpenStandings(const QString& dir) {
        Find<FolderList>("Dir2")->SetPath(dir);
        ChooseFromContextMenu(File2(), QStringLiteral("Standings of this folder..."));
        auto* window = form->findChild<StandingsWindow*>();
        EXPECT_NE(window, nullptr);
        if (window) {
            // The logs are read in the background, so the tables are complete only once Reading()
            // turns false; the wait ends after 30 seconds at the latest.
            EXPECT_TRUE(WaitFor([window] { return !window->Reading(); }, 30000));
        }
        return window;
    }

    // The core's standings of the season, its alias file applied.
    static Standings Core(const QString& dir) {
        // The aliases are handed over at construction, before the first log is added, so no log is
        // counted without them.
        Standings standings(ReadAliasFile(AliasFileOf(dir.toStdString())).aliases);
        for (const std::string& path : BattleLogsInFolder(dir.toStdString()).paths)
            standings.AddLogFile(path);
        return standings;
    }

    // Takes the display text, not the underlying values, so rounding and the decimal separator are
    // compared too. It reads the model and so includes columns that a view hides.
    static QList<QStringList> Rows(const QAbstractItemModel* model) {
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
    // The core's side of the comparison: each field is formatted with the system's decimal
    // separator and then passed through WindowScore, to match the display text the other overload
    // collects.
    static QList<QStringList> Rows(const StandingsTable& table) {
        QList<QStringList> rows;
        for (const auto& fields : table.rows) {
            QStringList row;
            for (const StandingsField& field : fields)
                row << WindowScore(FieldText(field, SystemDecimalSeparator()));
            rows << row;
        }
        return rows;
    }

    // Opens the row named `key` as the keyboard would. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    static void Activate(QTableView* table, const QString& key) {
        // The name is the first text column: the players' table has its rank before it.
        QModelIndexList found;
        // Column 0 is tried first and column 1 only if that found nothing. Each search starts at
        // row 0 and stops at its first exact hit, so `found` holds one index at most.
        for (int c = 0; found.isEmpty() && c < 2; ++c)
            found = table->model()->match(table->model()->index(0, c), Qt::DisplayRole, key, 1,
                                          Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << key.toStdString();
        // Return acts on the table's current cell, so the focus and the current index are set
        // before the key is sent.
        table->setFocus();
        table->setCurrentIndex(found.front());
        QTest::keyClick(table, Qt::Key_Return);
    }

    static QList<QPointF> Points(const QLineSeries* series) { return series->points(); }
};

TEST_F(SeasonTest, TheAliasFileAppliesAndEachClanHasARowWithItsBattlesAndUnits) {
    const QString season = MakeSeason();
    StandingsWindow* window = OpenStandings(season);
    ASSERT_NE(window, nullptr);
    // Read afresh from the same folder, independently of the window's own read.
    const Standings core = Core(season);

    auto* aliases = window->findChild<QLabel*>("StandingsAliases");
    EXPECT_TRUE(aliases->isVisible());
    EXPECT_TRUE(aliases->text().startsWith("skald-aliases.txt: 1 alias applied at "))
        << aliases->text().toStdString();
    auto* problems = window->findChild<QListWidget*>("StandingsProblems");
    ASSERT_EQ(problems->count(), 1);
    EXPECT_TRUE(problems->item(0)->text().contains(
        "line 4: \"Ulf\" = \"Ulfr\" leads into a cycle of aliases; it is skipped"));

    EXPECT_EQ(Rows(window->Model()), Rows(PlayersTable(core.Table())));
    EXPECT_EQ(Rows(window->ClansModel()), Rows(ClansTable(core.Clans())));
    ASSERT_EQ(window->ClansModel()->rowCount(), 2);
    EXPECT_EQ(window->ClansModel()->Key(0), "Wolf");

    auto* tabs = window->findChild<QTabWidget*>("StandingsTabs");
    // The clans' page comes to the front first: Activate gives the table the focus, which a widget
    // on a hidden page does not get until it is shown.
    tabs->setCurrentIndex(1);
    Activate(window->findChild<QTableView*>("ClansTable"), "Wolf");
    PlayerBattlesWindow* battles = window->BattlesWindow();
    ASSERT_TRUE(battles->isVisible());
    EXPECT_EQ(battles->windowTitle(), "Battles of the clan Wolf");
    ASSERT_EQ(battles->List()->topLevelItemCount(), 2);
    EXPECT_EQ(battles->List()->topLevelItem(0)->text(0), "internet_a.log");
    EXPECT_EQ(Rows(battles->Units()->model()),
              Rows(UnitsTable(core.UnitsOfClan("Wolf"), UnitOwner::Clan)));
    // The owner's column is hidden in the view only; the row comparison above still covers it.
    EXPECT_TRUE(battles->Units()->isColumnHidden(0));
}

// The battle of 01/02/04 was fought before that of 03/03/04, though its log comes second.
TEST_F(SeasonTest, APlayersChartHasAPointPerBattleInDateOrderThatOpensIt) {
    const QString season = MakeSeason();
    StandingsWindow* window = OpenStandings(season);
    ASSERT_NE(window, nullptr);
    Activate(window->findChild<QTableView*>("StandingsTable"), "[Wolf]Asgeir");
    ScoreChart* chart = window->BattlesWindow()->Chart();
    const std::vector<PlayerBattle> battles = Core(season).BattlesOf("[Wolf]Asgeir");
    QList<QPointF> warBelt, battle, rating;
    const std::vector<ScorePoint> series = ScoreSeries(battles);
    // A point's x is the battle's place in the series, 0, 1 and so on, not its date. The scores
    // are dereferenced unchecked, so every battle of this player must have all three.
    for (std::size_t i = 0; i < series.size(); ++i) {
        warBelt << QPointF(static_cast<double>(i), *series[i].warBeltScore);
        battle << QPointF(static_cast<double>(i), *series[i].battleScore);
        rating << QPointF(static_cast<double>(i), *series[i].rating);
    }
    EXPECT_EQ(Points(chart->WarBeltSeries()), warBelt);
    EXPECT_EQ(Points(chart->BattleSeries()), battle);
    // Both battles were rated: the rating after each, Asgeir's ordinal rising with his wins.
    EXPECT_EQ(Points(chart->RatingSeries()), rating);
    ASSERT_EQ(rating.size(), 2);
    EXPECT_LT(rating[0].y(), rating[1].y());
    // Fixed figures beside the computed ones: the comparisons above would also pass if the chart
    // and the core were wrong in the same way.
    EXPECT_EQ(warBelt, (QList<QPointF>{{0, 50}, {1, 75}}));

    Find<FolderList>("Dir2")->SetPath(folder.Path());  // File2 elsewhere
    // Slightly beside the first point, at x 0.1 instead of 0, and still that battle opens. It is
    // internet_b.log, the earlier by date though the later by name, and opening it also brings
    // Dir2 back to the season's folder.
    emit chart->WarBeltSeries()->doubleClicked(QPointF(0.1, 50));
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(Find<FolderList>("Dir2")->Path(), season);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_b.log");
    EXPECT_EQ(Text("GameNameLabel"), "Kennet Ford");
    // Two battles take the places 0 and 1, so 2 is the first place past the end.
    EXPECT_TRUE(chart->LogAt(2).isEmpty());
}

// The unit names down the fates chart's left as the chart draws them, the top one first.
QStringList DrawnTopDown(const FatesChartWindow& window) {
    const QStringList categories = window.Units()->categories();
    QList<const QGraphicsTextItem*> labels;
    for (const QGraphicsItem* item : window.View()->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        // The scene also holds other texts, such as the title, so only those equal to a category
        // count. A name drawn cut short would not match and would be missing from the result.
        if (text && text->isVisible() && categories.contains(text->toPlainText())) labels << text;
    }
    // The scene lists its items in no order useful here, so they are sorted by height; y grows
    // downwards, which puts the smallest, the top label, first.
    std::sort(labels.begin(), labels.end(), [](const auto* a, const auto* b) {
        return a->sceneBoundingRect().center().y() < b->sceneBoundingRect().center().y();
    });
    QStringList texts;
    for (const QGraphicsTextItem* label : labels) texts << label->toPlainText();
    return texts;
}

TEST_F(SeasonTest, TheFatesChartStacksEachUnitsSoldiersOfThePlayerDrawn) {
    QWidget* grid = Find<QWidget>("ArmyGrid");
    // No log has been read yet, so there is no army to chart and the command is offered disabled.
    EXPECT_TRUE(
        ChooseFromContextMenu(grid, "Fates chart...").contains("Fates chart... (disabled)"));
    ClickLog("internet_duel.log");
    ClickPlayer(1);
    ChooseFromContextMenu(grid, "Fates chart...");
    auto* window = form->findChild<FatesChartWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());

    const BattleRecords alone = ReadAlone(folder.File("internet_duel.log"));
    const std::vector<UnitOutcome> units = UnitOutcomes((*alone.players)[1]);
    ASSERT_FALSE(units.empty());
    // The army reads from the top down in its slot order, each unit's bars on its row.
    QStringList labels;
    for (const UnitOutcome& unit : units) labels << QString::fromStdString(unit.unitType);
    const QStringList drawn = DrawnTopDown(*window);
    EXPECT_EQ(drawn, labels);
    const QList<QBarSet*> sets = window->Bars()->barSets();
    ASSERT_EQ(sets.size(), kFates);
    for (int f = 0; f < kFates; ++f) {
        EXPECT_EQ(sets[f]->label(), QString::fromUtf8(kFateNames[f].data()));
        for (int row = 0; row < drawn.size(); ++row) {
            // The axis need not number its categories from the top, so the bar is looked up by
            // unit name instead of by row. This needs the names within the army to be distinct, as
            // indexOf gives the first match.
            const int bar = window->Units()->categories().indexOf(drawn[row]);
            EXPECT_EQ(sets[f]->at(bar), units[static_cast<std::size_t>(row)].fates[f])
                << f << "," << row;
        }
    }
    const int top = window->Units()->categories().indexOf(drawn.front());
    EXPECT_EQ(window->BarText(0, top),
              QStringLiteral("%1, Victorious: %2 of %3 soldiers")
                  .arg(drawn.front())
                  .arg(units.front().fates[0])
                  .arg(units.front().fates[0] + units.front().fates[1] + units.front().fates[2] +
                       units.front().fates[3] + units.front().fates[4]));
    EXPECT_TRUE(window->windowTitle().startsWith("Fates of the army of "));
}

TEST_F(SeasonTest, AChartIsCopiedAsAPictureAndSavedAsPngAndSvg) {
    ClickLog("internet_duel.log");
    ChooseFromContextMenu(Find<QWidget>("ArmyGrid"), "Fates chart...");
    auto* window = form->findChild<FatesChartWindow*>();
    ASSERT_NE(window, nullptr);
    ChartView* view = window->View();
    // Emptied first, so that an image found afterwards can only come from the command.
    QGuiApplication::clipboard()->clear();
    ChooseFromContextMenu(view, "Copy as picture");
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());

    const QString png = folder.File("fates.png"), svg = folder.File("fates.svg");
    EXPECT_EQ(view->SavePng(png), "");
    QImage saved(png);
    EXPECT_EQ(saved.size(), view->Picture().size());
    EXPECT_EQ(view->SaveSvg(svg), "");
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The title can be found in the file because the SVG keeps it as text.
    EXPECT_TRUE(text.contains("Fates of the army of"));
    // A folder that does not exist makes the save fail, and the save must not create it.
    EXPECT_NE(view->SavePng(folder.File("no such folder/fates.png")), "");
    EXPECT_FALSE(QFile::exists(folder.File("no such folder")));
}

// On a full disk neither picture is saved: the reason comes back, and no cut file is left.
TEST_F(SeasonTest, AChartSavedOnAFullDiskFailsAndLeavesNoFile) {
    const skald::test::SmallDisk disk;
    // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
    if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
    ClickLog("internet_duel.log");
    ChooseFromContextMenu(Find<QWidget>("ArmyGrid"), "Fates chart...");
    auto* window = form->findChild<FatesChartWindow*>();
    ASSERT_NE(window, nullptr);
    ChartView* view = window->View();
    // Room for the start of a file, not for the whole of it.
    disk.Fill();
    const std::filesystem::path filler = disk.Path() / "filler";
    // Shortening the filler gives back 8192 bytes, so the save can begin and then runs out of room
    // partway.
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - 8192);
    const QString top = QString::fromStdString(disk.Path().string());
    const QString failure = view->SaveSvg(top + "/fates.svg");
    EXPECT_NE(failure, "");
    // Hidden entries are listed too, so a temporary file with a leading dot would also be noticed.
    EXPECT_EQ(QDir(top).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"filler"});
    EXPECT_NE(view->SavePng(top + "/fates.png"), "");
    EXPECT_EQ(QDir(top).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"filler"});
}

// Cancel stops the read of a long alias file as it stops the logs: nothing of it is applied
// and no log is read.
TEST(StandingsReadCancel, StopsALongAliasFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(SKALD_FIXTURES "/ui/internet_duel.log"),
                            dir.filePath("internet_duel.log")));
    QFile aliases(dir.filePath("skald-aliases.txt"));
    ASSERT_TRUE(aliases.open(QIODevice::WriteOnly));
    // One long chain, N0 = N1, N1 = N2, up to N49999 = N50000, so each name leads on to the next
    // line's.
    for (int i = 0; i < 50000; ++i)
        aliases.write(QStringLiteral("N%1 = N%2\n").arg(i).arg(i + 1).toUtf8());
    // Closing writes out what is still buffered, so the read finds the whole file.
    aliases.close();

    StandingsRead read(dir.path().toStdString());
    // Cancelled before the start, so the result does not depend on how fast the thread runs; the
    // request has to outlast start().
    read.Cancel();
    read.start();
    // The outcome is looked at only after the thread has ended.
    ASSERT_TRUE(read.wait(60000));
    EXPECT_TRUE(read.Outcome().stopped);
    EXPECT_EQ(read.Outcome().aliases.aliases.Count(), 0u);
    EXPECT_TRUE(read.Outcome().standings.Logs().empty());
}

}  // namespace
}  // namespace skald::ui::test
