// File2 and the standings agree on which files of a folder are logs, names whose bytes are
// not valid UTF-8 included: File2 shows such a name with replacement characters and reads
// the file by its real name. A folder so named is read by its real name too, by a click, the
// standings, "Publish as web pages..." and the follower alike.
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "battle_follower.h"
#include "context_menu_support.h"
#include "folder_list.h"
#include "open_new_battles.h"
#include "path_text.h"
#include "player_battles_window.h"
#include "read/battle_log_folder.h"
#include "season/log_counts.h"
#include "season/standings.h"
#include "site_publish.h"
#include "standings_model.h"
#include "standings_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using namespace std::chrono_literals;

// Two conversions are checked: PathText and PathBytes must give back the same bytes, while
// ShownPath may lose them for display.
TEST(PathText, KeepsEveryByteAndShowsStrayOnesAsReplacementCharacters) {
    // Each byte that is not part of a valid sequence becomes its own replacement character: the
    // two bytes C0 AF give two, the surrogate's three give three. The overlong literal is split
    // before "b", because b is a hex digit and would be taken into the \xAF escape.
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"ascii", "internet_1.log", QStringLiteral("internet_1.log")},
        {"utf8", "internet_Bj\xC3\xB8rn \xF0\x9F\x9B\xA1.log",
         QString::fromUtf8("internet_Bjørn 🛡.log")},
        {"latin1 byte", "internet_Bj\xF6rn.log", QString::fromUtf8("internet_Bj\uFFFDrn.log")},
        {"cut sequence", "internet_\xC3", QString::fromUtf8("internet_\uFFFD")},
        {"overlong",
         "a\xC0\xAF"
         "b",
         QString::fromUtf8("a\uFFFD\uFFFDb")},
        {"surrogate", "a\xED\xA0\x80", QString::fromUtf8("a\uFFFD\uFFFD\uFFFD")},
        {"past U+10FFFF", "\xF4\x90\x80\x80", QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD")},
    };
    for (const auto& c : cases) {
        const QString path = PathText(c.bytes);
        EXPECT_EQ(PathBytes(path), c.bytes) << c.name;
        EXPECT_EQ(ShownPath(path), c.shown) << c.name;
    }
}

using LogNamesTest = Form1Test;

TEST_F(LogNamesTest, File2ListsTheLogsTheStandingsReadAndReadsAStrayByteNameByItsBytes) {
    const std::string folderBytes = PathBytes(folder.Path());
    const std::string odd = folderBytes + "/internet_Bj\xF6rn.log";
    // Copied by bytes, as F6 alone is not valid UTF-8. The original is then removed, so the click
    // cannot be answered from it, and the window is made anew to list the changed folder.
    ASSERT_TRUE(std::filesystem::copy_file(
        PathBytes(folder.File(QStringLiteral("internet_duel.log"))), std::filesystem::path(odd)));
    QFile(folder.File(QStringLiteral("internet_duel.log"))).remove();
    MakeWindow();

    std::set<std::string> listed;
    // The item's data, not its text, leads back to the file: the shown name has U+FFFD where the
    // byte was.
    for (int i = 0; i < File2()->count(); ++i)
        listed.insert(PathBytes(
            QDir(folder.Path()).filePath(File2()->item(i)->data(Qt::UserRole).toString())));
    const FolderLogs standings = BattleLogsInFolder(folderBytes);
    EXPECT_EQ(listed, std::set<std::string>(standings.paths.begin(), standings.paths.end()));
    // Needed beside the set comparison, which would also pass if both sides left the odd name out.
    EXPECT_TRUE(listed.count(odd));

    ClickLog(QString::fromUtf8("internet_Bj\uFFFDrn.log"));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon");
}

// A folder the test made under a name Qt cannot spell, taken away at its end.
struct MadeFolder {
    explicit MadeFolder(std::string at) : path(std::move(at)) {}
    ~MadeFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::string path;
};

class QuietNotifier : public Notifier {
public:
    void Notify(const QString&, const QString&) override {}
};

// The row of the standings table that names `player`, -1 for none.
int RowOf(const QAbstractItemModel* table, const QString& player) {
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->index(r, c).data().toString() == player) return r;
    return -1;
}

TEST_F(LogNamesTest, AFolderNamedInLatin1IsReadByAClickTheStandingsPublishingAndTheFollower) {
    const std::string root = PathBytes(folder.Path());
    const MadeFolder made(root + "/Bj\xF8rn");  // "Bjørn" in Latin-1: no UTF-8
    const MadeFolder madeSite(root + "/Sk\xE6rings");
    const std::string& league = made.path;
    ASSERT_TRUE(std::filesystem::create_directory(league));
    for (const char* log : {"internet_duel.log", "internet_second.log"})
        ASSERT_TRUE(std::filesystem::copy_file(std::string(SKALD_FIXTURES "/ui/") + log,
                                               league + "/" + log));
    Find<FolderList>("Dir2")->SetPath(PathText(league));
    ASSERT_EQ(File2()->count(), 2);

    ClickLog("internet_duel.log");
    EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon");

    // The standings of the folder, as the core has them; a battle chosen there is shown.
    ChooseFromContextMenu(File2(), QStringLiteral("Standings of this folder..."));
    auto* standings = form->findChild<StandingsWindow*>();
    ASSERT_NE(standings, nullptr);
    ASSERT_TRUE(WaitFor([&] { return !standings->Reading(); }, 30000));
    Standings core;
    for (const std::string& path : BattleLogsInFolder(league).paths) core.AddLogFile(path);
    ASSERT_EQ(core.Counts().read, 2);
    EXPECT_EQ(standings->findChild<QLabel*>("StandingsFooter")->text(),
              QString::fromStdString(LogCountsText(core.Counts())));
    EXPECT_EQ(standings->Model()->rowCount(), static_cast<int>(core.Table().size()));
    auto* table = standings->findChild<QTableView*>("StandingsTable");
    const int eadric = RowOf(table->model(), QStringLiteral("Eadric"));
    ASSERT_GE(eadric, 0);
    emit table->activated(table->model()->index(eadric, 0));
    QTreeWidget* battles = standings->BattlesWindow()->List();
    ASSERT_EQ(battles->topLevelItemCount(), 1);
    emit battles->itemActivated(battles->topLevelItem(0), 0);
    EXPECT_EQ(Text("GameNameLabel"), "Offa's Dyke");

    // The site, into a folder named in Latin-1 too.
    const std::string& site = madeSite.path;
    SitePublishRow* publish = standings->PublishRow();
    publish->SetFolderChooser([&](QWidget*) { return PathText(site); });
    publish->Publish();
    ASSERT_TRUE(WaitFor([&] { return !publish->Publishing(); }, 30000));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("The web pages of 2 logs are in "))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(std::filesystem::is_regular_file(site + "/index.html"));
    messages.texts.clear();

    // A log the game writes into the folder while it is followed.
    auto* command = form->findChild<OpenNewBattles*>(QStringLiteral("OpenNewBattles"));
    ASSERT_NE(command, nullptr);
    command->SetNotifier(std::make_unique<QuietNotifier>());
    BattleFollower& follower = command->Follower();
    FollowClock::time_point now{};
    follower.SetClock([&] { return now; });
    follower.SetTimes({200ms, 2000ms});
    follower.SetLookIntervals(1h, 1h);  // the test looks by itself
    ChooseFromContextMenu(File2(), QStringLiteral("Open new battles as they arrive"));
    ASSERT_TRUE(follower.Active()) << messages.texts.join("|").toStdString();
    ASSERT_TRUE(std::filesystem::copy_file(SKALD_FIXTURES "/ui/internet_rematch.log",
                                           league + "/internet_tonight.log"));
    for (auto step : {0ms, 500ms, 500ms, 500ms}) {
        now += step;
        follower.Look();
    }
    EXPECT_EQ(Text("GameNameLabel"), "Return to the Ford");
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
}

}  // namespace
}  // namespace skald::ui::test
