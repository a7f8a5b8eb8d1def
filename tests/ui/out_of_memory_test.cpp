// A log too large to be read, and memory that runs out while a click reads a log: the window
// says so, shows what it showed before, and the next click reads as usual.
#include <QApplication>
#include <QFile>
#include <filesystem>

#include "read/file_bytes.h"

#include "failing_new.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

constexpr qsizetype kLargeName = qsizetype{2} << 20;

using OutOfMemoryTest = Form1Test;

TEST_F(OutOfMemoryTest, AReadThatRunsOutOfMemoryLosesNothingShown) {
    // Another battle, whose first unit has a long name: the read stores it, and runs out of
    // memory drawing it, when the summary and the players' captions show the new battle.
    QFile second(folder.File(QStringLiteral("internet_second.log")));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    QByteArray large = second.readAll();
    large.replace("Unit Type: Fyrd Spearmen", "Unit Type: " + QByteArray(kLargeName, 'x'));
    folder.WriteFile(QStringLiteral("internet_large.log"), large);
    MakeWindow();

    ClickLog(QStringLiteral("internet_duel.log"));
    const QStringList shown = Shown();
    ASSERT_TRUE(messages.texts.isEmpty());
    {
        // The file's bytes and the unit's name may be allocated, the army table's copy not.
        const skald::test::FailingLargeAllocations failing(kLargeName, 2);
        ClickLog(QStringLiteral("internet_large.log"));
        EXPECT_EQ(skald::test::FailingLargeAllocations::Refused(), 1);
    }
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("internet_large.log")));
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("not enough memory")));
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer outlived the load";

    ClickLog(QStringLiteral("internet_second.log"));
    EXPECT_EQ(Text("GameNameLabel"), "Offa's Dyke");
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(OutOfMemoryTest, ALogOverTheSizeLimitIsRefusedUnreadAndNothingShownIsLost) {
    // Sparse: as large as that to the file system, with nothing written.
    folder.WriteFile(QStringLiteral("internet_huge.log"), "Battle Name:: x");
    std::filesystem::resize_file(folder.File(QStringLiteral("internet_huge.log")).toStdString(),
                                 kMaxFileBytes + 1);
    MakeWindow();
    ClickLog(QStringLiteral("internet_duel.log"));
    const QStringList shown = Shown();

    ClickLog(QStringLiteral("internet_huge.log"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("internet_huge.log")));
    EXPECT_TRUE(messages.texts[0].contains(QString::number(kMaxFileBytes + 1) + " bytes"));
    EXPECT_TRUE(messages.texts[0].contains(QString::number(kMaxFileBytes) + " bytes"));
    EXPECT_EQ(Shown(), shown);
}

}  // namespace
}  // namespace skald::ui::test
