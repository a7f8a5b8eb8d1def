// A click on a log: the summary, the sides, the player names, the army table, the War Belt
// list and the clipboard show what the core read; a file that cannot be read or a damaged
// log is told, and nothing already shown is lost.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QTest>

#include "battle/battle_log.h"
#include "battle/war_belt_report.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using LoadBattleLogTest = Form1Test;

// Two kinds of expectation meet here. The summary and the player names are fixed texts, so they
// also pin how the core parses and decodes the log. The table and the War Belt lines are computed
// from a second reading, so they pin only that the window shows what the core returns.
TEST_F(LoadBattleLogTest, AClickShowsEverythingTheCoreRead) {
    ClickLog(QStringLiteral("internet_duel.log"));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();

    const struct {
        const char* label;
        QString text;
    } summary[] = {
        {"GameNameLabel", "Ford of the Avon"},
        {"datumLAB", "14/06/03"},
        {"tijdLAB", "21:30:05"},
        {"hostLAB", "[Wolf]Gormax"},
        {"gametimeLAB", "0:27:41"},
        {"timelimitLAB", "60 Minutes"},
        {"provinceLAB", "Wessex"},
        {"seasonLAB", "Summer"},
        {"WinnersLab", "Attackers"},
        {"unitsizeLAB", "60"},
        {"fatigueLAB", "On"},
        {"moraleLAB", "Off"},
        {"ammoLAB", "Yes"},
        {"camLAB", "Off"},
        {"terminate", "Enemy routed from the field"},
        {"AttKokuLAB", "12000"},  // each value beside its own caption, no grouping
        {"defkokuLAB", "5000"},
        {"attLAB", "[Wolf]Gormax"},
        {"DefLAB", QString::fromUtf8("Þórir Hundr")},  // decoded from Windows-1252
    };
    for (const auto& s : summary) EXPECT_EQ(Text(s.label), s.text) << s.label;

    // The duel has two players, so slots 2 to 7 must be blank. The loop indexes this array up to
    // kShownPlayers, which therefore may not exceed its eight entries.
    const QString captions[] = {
        "[Wolf]Gormax", QString::fromUtf8("Þórir Hundr"), "", "", "", "", "", ""};
    for (int i = 0; i < kShownPlayers; ++i)
        EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("PlayerNameOption%1").arg(i))->text(),
                  captions[i]);

    const BattleRecords alone = ReadAlone(folder.File("internet_duel.log"));
    EXPECT_EQ(GridCells(), TableCells(alone, 0));
    // The decimal separator is the running system's, so the expected figures follow the locale the
    // test runs under.
    const WarBeltReport report = BuildWarBeltReport(*alone.players, SystemDecimalSeparator());
    QStringList lines;
    for (const std::string& line : report.listLines) lines << QString::fromStdString(line);
    EXPECT_EQ(WarBeltLines(), lines);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(report.clipboardText));
    // Checked apart from the report, since the comparison above would still hold if both sides
    // lost their CRLF line ends.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\r\n"));

    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer outlived the load";
}

TEST_F(LoadBattleLogTest, UntickedBoxShowsTheSummaryEmptiesTheNamesAndKeepsTheRest) {
    ClickLog(QStringLiteral("internet_duel.log"));
    // Copies of what the full reading showed, to compare after the second log is clicked with the
    // box unticked.
    const QStringList cells = GridCells();
    const QStringList lines = WarBeltLines();
    const QString clipboard = QGuiApplication::clipboard()->text();

    QTest::mouseClick(Find<QCheckBox>(QStringLiteral("ReadLogfileCheck")), Qt::LeftButton);
    // Makes sure the click reached the box; otherwise the rest would be testing a full reading.
    ASSERT_FALSE(Find<QCheckBox>(QStringLiteral("ReadLogfileCheck"))->isChecked());
    ClickLog(QStringLiteral("internet_second.log"));

    EXPECT_EQ(Text("GameNameLabel"), "Offa's Dyke");
    EXPECT_EQ(Text("AttKokuLAB"), "7000");
    EXPECT_EQ(Text("attLAB"), "Eadric");
    EXPECT_EQ(Text("DefLAB"), "Sigrun");
    EXPECT_EQ(Text("seasonLAB"), "Summer") << "a log without a season keeps the one before";
    // The second log has players too, yet with the box unticked their names are not shown, and the
    // first battle's names must not linger.
    for (int i = 0; i < kShownPlayers; ++i)
        EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("PlayerNameOption%1").arg(i))->text(), "");
    EXPECT_EQ(GridCells(), cells);
    EXPECT_EQ(WarBeltLines(), lines);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboard);

    // A button reads nothing, yet draws its slot of the battle read in full before.
    ClickPlayer(1);
    // Slot 1 is taken from the duel, not from the log clicked last, so the window must keep the
    // players of the last full reading while the summary moves on.
    EXPECT_EQ(GridCells(), TableCells(ReadAlone(folder.File("internet_duel.log")), 1));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(LoadBattleLogTest, AVanishedFileIsToldByNameAndNothingShownIsLost) {
    ClickLog(QStringLiteral("internet_duel.log"));
    MoveMouse(QPoint(780, 100));  // uncover the War Belt list: the covers differ from a click's
    // Taken after the mouse has moved, so that the comparison at the end sees the same covers.
    const QStringList before = Shown();

    const QString vanished = folder.File("internet_second.log");
    // Removed only after the window was set up, and then loaded by path, so the failure arises in
    // the reading itself.
    ASSERT_TRUE(QFile::remove(vanished));
    form->LoadBattleLog(vanished);

    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("internet_second.log"))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.texts[0].contains("No such file or directory"));
    EXPECT_EQ(Shown(), before);
    // The failing path has to restore the pointer as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LoadBattleLogTest, ADamagedLogIsShownAndItsWarningsToldInOneMessage) {
    ClickLog(QStringLiteral("internet_damaged.log"));

    ASSERT_EQ(messages.texts.size(), 1);
    const QStringList told = messages.texts[0].split('\n');
    BattleRecords records;
    CoreHost quiet;
    // Reads the same file straight through the core to learn its warnings, which the message must
    // repeat in the same order.
    const BattleLogRead read =
        ReadBattleLog(folder.File("internet_damaged.log").toStdString(), records, quiet);
    ASSERT_EQ(read.warnings.size(), 12u);
    // A heading, the first ten warnings and a closing line: 12 warnings give 1 + 10 + 1 = 12
    // lines, the last one counting the 12 - 10 = 2 left out.
    ASSERT_EQ(told.size(), 1 + 10 + 1) << messages.texts[0].toStdString();
    EXPECT_TRUE(told[0].contains("internet_damaged.log"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(told[1 + i], QStringLiteral("line %1: %2")
                                   .arg(read.warnings[i].line)
                                   .arg(QString::fromStdString(read.warnings[i].message)));
    EXPECT_EQ(told.back(), "and 2 more");

    // Warnings do not stop the load: the names and the table are filled from what could be read.
    EXPECT_EQ(Find<QAbstractButton>("PlayerNameOption0")->text(), "Harald");
    EXPECT_EQ(GridCells(), TableCells(records, 0));
}

TEST_F(LoadBattleLogTest, ArrowKeysAndEnterInTheFileListLoadLikeAClick) {
    QListWidget* list = File2();
    list->setFocus();
    // The row is looked up by name, so the test does not depend on where the log stands in the
    // list.
    list->setCurrentRow(list->row(list->findItems("internet_duel.log", Qt::MatchExactly)[0]));
    ASSERT_EQ(Text("GameNameLabel"), "") << "making a log current loads nothing by itself";

    QTest::keyClick(list, Qt::Key_Down);  // onto internet_greetings.log
    EXPECT_EQ(Find<QAbstractButton>("PlayerNameOption0")->text(), "[Clan]Gormax");
    EXPECT_TRUE(form->LogChosen());

    // Making the log current loads nothing, as asserted above, so the name "Eadric" below can only
    // come from the Return key.
    list->setCurrentRow(list->row(list->findItems("internet_second.log", Qt::MatchExactly)[0]));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Find<QAbstractButton>("PlayerNameOption0")->text(), "Eadric");
    EXPECT_TRUE(messages.texts.isEmpty());

    // The user goes on with the keys: the file panel stays uncovered, and so does the
    // player panel, as after a click with the mouse still over the file panel.
    EXPECT_TRUE(Find<QWidget>("SelectLogfilePicture0")->isHidden());
    EXPECT_TRUE(Find<QWidget>("SelectLogfilePicture1")->isHidden());
}

TEST_F(LoadBattleLogTest, CtrlCInTheWarBeltListCopiesTheSelectedLines) {
    ClickLog(QStringLiteral("internet_duel.log"));
    auto* list = Find<QListWidget>("WarBeltList");
    // Starts from an empty selection, so exactly the two lines chosen below are copied.
    list->clearSelection();
    list->item(2)->setSelected(true);
    list->item(4)->setSelected(true);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // The load had already put the whole report on the clipboard, so a match shows that Ctrl+C
    // replaced it. Each copied line ends in CRLF, the last one too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              list->item(2)->text() + "\r\n" + list->item(4)->text() + "\r\n");
}

}  // namespace
}  // namespace skald::ui::test
