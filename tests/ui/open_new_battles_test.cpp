// "Open new battles as they arrive": logs written into File2's folder while the command is
// on are read once each, after their last piece, as a click reads them. The follower's clock
// is stepped by hand and the test says when it looks, so every run goes the same way.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>

#include "battle/war_belt_report.h"
#include "battle_follower.h"
#include "context_menu_support.h"
#include "folder_list.h"
#include "log_file_list.h"
#include "open_new_battles.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using namespace std::chrono_literals;

struct Notice {
    QString summary;
    QString body;
};

class RecordingNotifier : public Notifier {
public:
    explicit RecordingNotifier(std::vector<Notice>& notices) : notices_(notices) {}
    void Notify(const QString& summary, const QString& body) override {
        notices_.push_back({summary, body});
    }

private:
    std::vector<Notice>& notices_;
};

QByteArray FixtureBytes(const QString& name) {
    QFile file(QStringLiteral(SKALD_FIXTURES "/ui/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

class OpenNewBattlesTest : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        command = form->findChild<OpenNewBattles*>(QStringLiteral("OpenNewBattles"));
        ASSERT_NE(command, nullptr);
        command->SetNotifier(std::make_unique<RecordingNotifier>(notices));
        BattleFollower& follower = command->Follower();
        follower.SetClock([this] { return now; });
        follower.SetTimes({200ms, 2000ms});
        follower.SetLookIntervals(1h, 1h);  // the test looks by itself
    }

    void TurnOn() {
        ASSERT_FALSE(command->Action()->isChecked()) << "on at start";
        ChooseFromContextMenu(File2(), QStringLiteral("Open new battles as they arrive"));
        ASSERT_TRUE(command->Action()->isChecked());
        ASSERT_TRUE(command->Follower().Active());
    }

    // The clock moves on by `step`, and the follower looks.
    void LookAfter(std::chrono::milliseconds step) {
        now += step;
        command->Follower().Look();
    }

    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
    // The clipboard text a click on the log at `path` gives.
    static QString ReportOf(const QString& path) {
        const BattleRecords alone = ReadAlone(path);
        return QString::fromStdString(
            BuildWarBeltReport(*alone.players, SystemDecimalSeparator()).clipboardText);
    }

    OpenNewBattles* command = nullptr;
    std::vector<Notice> notices;
    FollowClock::time_point now{};
};

// The pieces are cut inside soldier rows, and each pause between them is longer than the
// quiet time: a log that stays the same size for a while is still not read half-written.
TEST_F(OpenNewBattlesTest, ALogWrittenInPiecesIsReadOnceAfterItsLastPiece) {
    TurnOn();
    QSignalSpy arrived(&command->Follower(), &BattleFollower::logArrived);
    const QByteArray whole = FixtureBytes(QStringLiteral("internet_duel.log"));
    const QString log = folder.File(QStringLiteral("internet_tonight.log"));
    const qsizetype cuts[] = {whole.size() / 3, whole.size() * 2 / 3, whole.size()};
    qsizetype written = 0;
    for (qsizetype cut : cuts) {
        EXPECT_EQ(Clipboard(), "") << "read before the piece up to " << cut;
        EXPECT_TRUE(notices.empty());
        Append(log, whole.mid(written, cut - written));
        written = cut;
        // File2 lists the log as soon as its watch tells; the game takes longer than that.
        ASSERT_TRUE(WaitFor([&] {
            return !File2()->findItems("internet_tonight.log", Qt::MatchExactly).isEmpty();
        }));
        LookAfter(0ms);
        LookAfter(500ms);
    }
    LookAfter(500ms);
    LookAfter(500ms);

    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(Clipboard(), ReportOf(log));
    EXPECT_FALSE(Clipboard().isEmpty());
    EXPECT_EQ(Text(QStringLiteral("GameNameLabel")), "Ford of the Avon");
    ASSERT_NE(File2()->currentItem(), nullptr);
    EXPECT_EQ(File2()->currentItem()->text(), "internet_tonight.log");
    EXPECT_TRUE(form->LogChosen());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Battle of Ford of the Avon: War Belt report copied");
    EXPECT_EQ(notices[0].body, "Winners: Attackers ([Wolf]Gormax)");
    EXPECT_TRUE(messages.texts.isEmpty());
}

// The second log is written while the first is being read; its name sorts first, so only
// the order of arrival puts it second.
TEST_F(OpenNewBattlesTest, ALogWrittenDuringAReadIsReadAfterIt) {
    TurnOn();
    QSignalSpy arrived(&command->Follower(), &BattleFollower::logArrived);
    const QString first = folder.File(QStringLiteral("internet_z_first.log"));
    const QString second = folder.File(QStringLiteral("internet_a_second.log"));
    bool secondWritten = false;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, form.get(), [&] {
        if (std::exchange(secondWritten, true)) return;
        Append(second, FixtureBytes(QStringLiteral("internet_second.log")));
    });
    Append(first, FixtureBytes(QStringLiteral("internet_duel.log")));
    LookAfter(0ms);
    LookAfter(300ms);
    ASSERT_TRUE(secondWritten) << "the first log was not read";
    ASSERT_EQ(arrived.count(), 1);
    LookAfter(0ms);
    LookAfter(300ms);

    ASSERT_EQ(arrived.count(), 2);
    EXPECT_EQ(arrived[0][0].toString(), first);
    EXPECT_EQ(arrived[1][0].toString(), second);
    EXPECT_EQ(Clipboard(), ReportOf(second));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].summary, "Battle of Offa's Dyke: War Belt report copied");
    EXPECT_EQ(notices[1].body, "Winners: Defenders (Sigrun)");
}

// A read that would tell something in a message box tells it in the notification instead:
// a box would take the keyboard from the game. The logs already there, and those that
// arrive while the command is off, are left alone.
TEST_F(OpenNewBattlesTest, WarningsAreHeldBackAndOnlyNewLogsWhileOnAreRead) {
    const QString early = folder.File(QStringLiteral("internet_before.log"));
    Append(early, FixtureBytes(QStringLiteral("internet_duel.log")));
    TurnOn();
    LookAfter(3000ms);
    EXPECT_TRUE(notices.empty());
    Append(folder.File(QStringLiteral("internet_tattered.log")),
           FixtureBytes(QStringLiteral("internet_damaged.log")));
    LookAfter(0ms);
    LookAfter(3000ms);  // past the longest wait, finished or not

    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Battle of Ford of the Avon: War Belt report copied");
    EXPECT_TRUE(notices[0].body.endsWith("click it to see them.")) << notices[0].body.toStdString();

    ChooseFromContextMenu(File2(), QStringLiteral("Open new battles as they arrive"));
    EXPECT_FALSE(command->Follower().Active());
    Append(folder.File(QStringLiteral("internet_later.log")),
           FixtureBytes(QStringLiteral("internet_second.log")));
    LookAfter(3000ms);
    EXPECT_EQ(notices.size(), 1u);
}

// The followed folder goes away: the command turns itself off and says why, once, and the
// file panel's note of following goes, its rows back up where they were.
TEST_F(OpenNewBattlesTest, TheFolderRemovedStopsTheFollowWithAMessage) {
    auto* list = Find<LogFileList>("File2");
    const int rowsTop = list->viewport()->geometry().top();
    const QString games = folder.File(QStringLiteral("games"));
    ASSERT_TRUE(QDir().mkpath(games));
    form->findChild<FolderList*>()->SetPath(games);
    ASSERT_EQ(command->Follower().Folder(), QString());
    TurnOn();
    ASSERT_EQ(command->Follower().Folder(), games);
    ASSERT_EQ(list->Note(), "Opening new battles as they arrive");
    ASSERT_TRUE(QDir(games).removeRecursively());
    LookAfter(300ms);
    LookAfter(300ms);

    EXPECT_EQ(list->Note(), QString());
    EXPECT_EQ(list->viewport()->geometry().top(), rowsTop);
    EXPECT_FALSE(command->Action()->isChecked());
    EXPECT_FALSE(command->Follower().Active());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("New battles are no longer opened: the folder " +
                                             games + " cannot be read ("))
        << messages.texts[0].toStdString();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Skald stopped opening new battles");
}

// While following, the file panel says so at the head of File2, above its rows; the rows come
// back up when it stops, also when it stops by itself.
TEST_F(OpenNewBattlesTest, TheFilePanelSaysSoWhileFollowing) {
    auto* list = Find<LogFileList>("File2");
    const int rowsTop = list->viewport()->geometry().top();
    EXPECT_EQ(list->Note(), QString());
    TurnOn();
    EXPECT_EQ(list->Note(), "Opening new battles as they arrive");
    const auto* note = list->findChild<QLabel*>("File2Note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_LE(note->geometry().bottom(), list->viewport()->geometry().top());
    EXPECT_TRUE(list->rect().contains(note->geometry()));
    EXPECT_EQ(list->geometry(), QRect(184, 8, 185, 184)) << "File2 stays where it is";

    ChooseFromContextMenu(File2(), QStringLiteral("Open new battles as they arrive"));
    EXPECT_FALSE(command->Action()->isChecked());
    EXPECT_EQ(list->Note(), QString());
    EXPECT_EQ(list->viewport()->geometry().top(), rowsTop);
}

}  // namespace
}  // namespace skald::ui::test
