// No more than two copies of a log's bytes in the window either: a click that reads a log
// with one huge value, up to its summary labels, army grid, tooltips, accessible names and
// War Belt list drawn, holds at most twice the file's size at once and a fixed allowance (what
// a copy is, and why the values are a few megabytes: memory_peak_test.cpp). A QString counts
// two bytes a character; every label and cell is given at most kShownTextLimit characters.
#include <QByteArray>
#include <QDir>
#include <QString>

#include "context_menu_support.h"
#include "folder_list.h"
#include "standings_model.h"
#include "standings_window.h"

#include "failing_new.h"
#include "memory_peak_logs.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

class WindowMemoryTest : public Form1Test,
                         public ::testing::WithParamInterface<skald::test::HugeValue> {};

TEST_P(WindowMemoryTest, AClickOnALogWithAHugeValueHoldsAtMostTwoCopies) {
    const std::string log = skald::test::LogWithHugeValue(GetParam());
    folder.WriteFile(QStringLiteral("internet_huge.log"),
                     QByteArray(log.data(), static_cast<qsizetype>(log.size())));
    MakeWindow();
    ClickLog(QStringLiteral("internet_duel.log"));  // a battle shown before, as a user has
    ASSERT_TRUE(messages.texts.isEmpty());

    std::size_t peak = 0;
    {
        const skald::test::HeapPeak heap;
        ClickLog(QStringLiteral("internet_huge.log"));
        peak = heap.Bytes();
    }
    skald::test::PrintPeak(GetParam().name, "window", peak, log.size());
    EXPECT_LE(peak, 2 * log.size() + skald::test::kPeakAllowance);

    // Read again: the battle shown is kept through the read, its players moved aside, not
    // copied (only its summary is copied), so that beyond what the window held already the
    // read still holds at most two copies.
    {
        const skald::test::HeapPeak heap;
        ClickLog(QStringLiteral("internet_huge.log"));
        peak = heap.Bytes();
    }
    skald::test::PrintPeak(GetParam().name, "window, read again", peak, log.size());
    EXPECT_LE(peak, 2 * log.size() + skald::test::kPeakAllowance);
    EXPECT_EQ(Text(QStringLiteral("hostLAB")), "Ulf");
}

// The standings window over a folder holding the log, read on the window's threads.
TEST_P(WindowMemoryTest, TheStandingsOfAFolderWithTheLogHoldAtMostTwoCopies) {
    const std::string log = skald::test::LogWithHugeValue(GetParam());
    QDir(folder.Path()).mkdir(QStringLiteral("league"));
    folder.WriteFile(QStringLiteral("league/internet_huge.log"),
                     QByteArray(log.data(), static_cast<qsizetype>(log.size())));
    QDir(folder.Path()).mkdir(QStringLiteral("small"));
    folder.CopyLog(QStringLiteral("internet_duel.log"), folder.File(QStringLiteral("small")));
    const auto standingsOf = [&](const QString& name, const std::string& player) {
        Find<FolderList>(QStringLiteral("Dir2"))->SetPath(folder.File(name));
        ChooseFromContextMenu(File2(), QStringLiteral("Standings of this folder..."));
        auto* window = form->findChild<StandingsWindow*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([window] { return !window->Reading(); }, 30000));
        ASSERT_EQ(window->Model()->rowCount(), 2);
        const bool found = window->Model()->Row(0).name.starts_with(player) ||
                           window->Model()->Row(1).name.starts_with(player);
        EXPECT_TRUE(found) << "the standings of " << name.toStdString() << " are not shown";
    };
    // The window opened once before: what its first opening costs Qt is no copy of the log.
    standingsOf(QStringLiteral("small"), "[Wolf]Gormax");

    std::size_t peak = 0;
    {
        const skald::test::HeapPeak heap;
        standingsOf(QStringLiteral("league"), "Ulf");
        peak = heap.Bytes();
    }
    skald::test::PrintPeak(GetParam().name, "standings window", peak, log.size());
    EXPECT_LE(peak, 2 * log.size() + skald::test::kPeakAllowance);
}

INSTANTIATE_TEST_SUITE_P(HugeValues, WindowMemoryTest,
                         ::testing::ValuesIn(skald::test::kHugeValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skald::ui::test
