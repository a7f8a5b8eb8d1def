// Memory that runs out while a click reads a log: the window says so, shows what it showed
// before, and the next click reads as usual.
#include <QApplication>
#include <QFile>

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

}  // namespace
}  // namespace skald::ui::test
