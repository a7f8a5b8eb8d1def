// File2 and the standings agree on which files of a folder are logs, names whose bytes are
// not valid UTF-8 included: File2 shows such a name with replacement characters and reads
// the file by its real name.
#include <QFile>
#include <filesystem>
#include <set>
#include <string>

#include "path_text.h"
#include "read/battle_log_folder.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

TEST(PathText, KeepsEveryByteAndShowsStrayOnesAsReplacementCharacters) {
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
    ASSERT_TRUE(std::filesystem::copy_file(
        PathBytes(folder.File(QStringLiteral("internet_duel.log"))), std::filesystem::path(odd)));
    QFile(folder.File(QStringLiteral("internet_duel.log"))).remove();
    MakeWindow();

    std::set<std::string> listed;
    for (int i = 0; i < File2()->count(); ++i)
        listed.insert(PathBytes(
            QDir(folder.Path()).filePath(File2()->item(i)->data(Qt::UserRole).toString())));
    const FolderLogs standings = BattleLogsInFolder(folderBytes);
    EXPECT_EQ(listed, std::set<std::string>(standings.paths.begin(), standings.paths.end()));
    EXPECT_TRUE(listed.count(odd));

    ClickLog(QString::fromUtf8("internet_Bj\uFFFDrn.log"));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon");
}

}  // namespace
}  // namespace skald::ui::test
