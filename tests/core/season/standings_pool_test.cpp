// The standings read on several threads are those read one log after another: the same
// rows, battles and log statuses in the same order, and a cancelled read is a prefix.
#include "season/standings_pool.h"

#include <gtest/gtest.h>

#include "read/battle_log_folder.h"
#include "read/usable_cores.h"

namespace skald {
namespace {

// Adds the same long list of paths once through AddLogsInParallel and once log by log, and expects
// equal standings. ManyPaths repeats two folders and one missing file twenty times, so every round
// also brings a failed read. The added step is told of each log in the order of the paths, with
// the running count, and a stop set from it must leave exactly the logs before it.
std::vector<std::string> ManyPaths() {
    std::vector<std::string> paths;
    for (const char* folder : {"/core/standings", "/core/clans"})
        for (const std::string& p : BattleLogsInFolder(SKALD_FIXTURES + std::string(folder)).paths)
            paths.push_back(p);
    paths.push_back("no such log");
    std::vector<std::string> many;
    for (int round = 0; round < 20; ++round) many.insert(many.end(), paths.begin(), paths.end());
    return many;
}

TEST(StandingsPool, AddsInTheOrderOfThePathsWhateverTheThreads) {
    const std::vector<std::string> paths = ManyPaths();
    Standings serial;
    for (const std::string& path : paths) serial.AddLogFile(path);
    for (int threads : {1, 3, 8}) {
        Standings pooled;
        std::vector<std::string> told;
        StandingsPoolSteps steps;
        steps.threads = threads;
        // Fills told without a lock, so the calls have to come one at a time.
        steps.added = [&](const LogDigest& log, int added) {
            told.push_back(log.file);
            EXPECT_EQ(added, static_cast<int>(told.size()));
        };
        // The result counts failed logs too, as the missing path is in each round.
        EXPECT_EQ(AddLogsInParallel(paths, pooled, steps), static_cast<int>(paths.size()));
        EXPECT_EQ(told, paths);
        EXPECT_EQ(pooled.Table(), serial.Table());
        EXPECT_EQ(pooled.Clans(), serial.Clans());
        EXPECT_EQ(pooled.PlayerUnits(), serial.PlayerUnits());
        EXPECT_EQ(pooled.BattlesOf("Sigrid"), serial.BattlesOf("Sigrid"));
        // The loop reads both lists up to the number of paths, so their sizes have to agree first.
        ASSERT_EQ(pooled.Logs().size(), serial.Logs().size());
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(pooled.Logs()[i].reason, serial.Logs()[i].reason) << i;
    }
}

TEST(StandingsPool, ACancelledReadAddsTheLogsBeforeItsStop) {
    const std::vector<std::string> paths = ManyPaths();
    std::atomic<bool> cancelled = false;
    StandingsPoolSteps steps;
    steps.threads = 4;
    // Only the address is handed over, so the flag has to outlive the read.
    steps.cancelled = &cancelled;
    steps.added = [&](const LogDigest&, int added) {
        // Set while the seventh log is being reported. Logs that other threads may have read by
        // then must not be added, so the result is 7 whatever the timing.
        if (added == 7) cancelled = true;
    };
    Standings pooled;
    EXPECT_EQ(AddLogsInParallel(paths, pooled, steps), 7);
    Standings serial;
    for (std::size_t i = 0; i < 7; ++i) serial.AddLogFile(paths[i]);
    EXPECT_EQ(pooled.Table(), serial.Table());
    EXPECT_EQ(pooled.Logs().size(), 7u);
    EXPECT_EQ(PoolThreads(3), 3);
    // Zero threads asks for as many as there are usable cores.
    EXPECT_EQ(PoolThreads(0), UsableCores());
}

}  // namespace
}  // namespace skald
