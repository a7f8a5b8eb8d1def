// The copy commands of WarBeltList's and ArmyGrid's context menus: each puts on the clipboard
// what the core writes for the shown report or army table in its format, and they are
// disabled while there is nothing to copy.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

#include "battle/forum_format.h"
#include "battle/war_belt_report.h"
#include "context_menu_support.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

struct Format {
    ForumFormat format;
    QString command;
};

const Format kFormats[] = {
    {ForumFormat::Text, "Copy as text"},
    {ForumFormat::BBCode, "Copy as BBCode"},
    {ForumFormat::Markdown, "Copy as Markdown"},
};

class CopyMenuTest : public Form1Test {
protected:
    QWidget* WarBeltList() const { return Find<QWidget>("WarBeltList"); }
    QWidget* ArmyGrid() const { return Find<QWidget>("ArmyGrid"); }

    // The commands of `view`'s menu, each "text" or "text (disabled)", with nothing chosen.
    QStringList Offered(QWidget* view) const { return ChooseFromContextMenu(view, QString()); }
    static QStringList CopyCommands(bool enabled) {
        QStringList commands;
        for (const Format& f : kFormats) commands << f.command + (enabled ? "" : " (disabled)");
        return commands;
    }
    // Every menu ends with "About Skald...".
    static QStringList AllCommands(bool enabled) {
        return CopyCommands(enabled) << QString("About Skald...");
    }
    // ArmyGrid's menu holds the fates chart of the army after the copy commands.
    static QStringList ArmyCommands(bool enabled) {
        return CopyCommands(enabled) << QString("Fates chart...") + (enabled ? "" : " (disabled)")
                                     << QString("About Skald...");
    }
    // The clipboard after `command` was chosen from `view`'s menu.
    QString CopiedFrom(QWidget* view, const QString& command) const {
        QGuiApplication::clipboard()->setText("before the copy");
        ChooseFromContextMenu(view, command);
        return QGuiApplication::clipboard()->text();
    }
    static QString Report(const BattleRecords& records, ForumFormat format) {
        return QString::fromStdString(WarBeltReportAs(
            BuildWarBeltReport(*records.players, SystemDecimalSeparator()), format));
    }
    static QString Army(const BattleRecords& records, int slot, ForumFormat format) {
        return QString::fromStdString(
            ArmyTableAs(BuildArmyTable(*records.players, slot, SystemDecimalSeparator()), format));
    }
};

TEST_F(CopyMenuTest, NothingToCopyBeforeALogIsRead) {
    EXPECT_EQ(Offered(WarBeltList()), AllCommands(false));
    EXPECT_EQ(Offered(ArmyGrid()), ArmyCommands(false));
    EXPECT_EQ(CopiedFrom(WarBeltList(), "Copy as text"), "before the copy");

    // A log that cannot be read leaves nothing to copy either.
    form->LoadBattleLog(folder.File("internet_missing.log"));
    EXPECT_EQ(Offered(WarBeltList()), AllCommands(false));
    EXPECT_EQ(Offered(ArmyGrid()), ArmyCommands(false));
}

TEST_F(CopyMenuTest, EachFormatCopiesWhatTheCoreWritesForTheShownReportAndArmy) {
    ClickLog("internet_duel.log");
    const BattleRecords duel = ReadAlone(folder.File("internet_duel.log"));
    EXPECT_EQ(Offered(WarBeltList()), AllCommands(true));
    EXPECT_EQ(Offered(ArmyGrid()), ArmyCommands(true));
    for (const Format& f : kFormats) {
        EXPECT_EQ(CopiedFrom(WarBeltList(), f.command), Report(duel, f.format))
            << f.command.toStdString();
        EXPECT_EQ(CopiedFrom(ArmyGrid(), f.command), Army(duel, 0, f.format))
            << f.command.toStdString();
    }
    // As text, the report is the list's lines as they stand.
    QStringList lines = CopiedFrom(WarBeltList(), "Copy as text").split('\n');
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    QStringList shown = WarBeltLines();
    while (!shown.isEmpty() && shown.back().isEmpty()) shown.pop_back();
    EXPECT_EQ(lines, shown);

    ClickPlayer(1);  // the army copied is the one drawn
    for (const Format& f : kFormats)
        EXPECT_EQ(CopiedFrom(ArmyGrid(), f.command), Army(duel, 1, f.format))
            << f.command.toStdString();
}

// Read without the statistics, a log changes neither the report nor the army shown: the
// copies stay those of the last full read. An empty player slot has no army to copy.
TEST_F(CopyMenuTest, CopiesFollowWhatIsShownNotTheLastClick) {
    ClickLog("internet_duel.log");
    const BattleRecords duel = ReadAlone(folder.File("internet_duel.log"));
    QTest::mouseClick(Find<QCheckBox>("ReadLogfileCheck"), Qt::LeftButton);
    ClickLog("internet_second.log");
    EXPECT_EQ(CopiedFrom(WarBeltList(), "Copy as Markdown"), Report(duel, ForumFormat::Markdown));
    EXPECT_EQ(CopiedFrom(ArmyGrid(), "Copy as BBCode"), Army(duel, 0, ForumFormat::BBCode));

    ClickPlayer(5);
    EXPECT_EQ(Offered(ArmyGrid()), ArmyCommands(false));
    EXPECT_EQ(Offered(WarBeltList()), AllCommands(true));
    ClickPlayer(0);
    EXPECT_EQ(Offered(ArmyGrid()), ArmyCommands(true));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
}  // namespace skald::ui::test
