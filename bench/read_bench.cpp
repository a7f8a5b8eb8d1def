// The full read of the largest battle (8 players, 16 units, 120 soldiers each) as a click
// runs it, against a baseline that reads the same file and only splits it into lines.
//
//   BM_SplitLines   the file read into memory and cut into its lines, nothing more
//   BM_FullRead     every line through ReadDataOverall, ClearPlayers, ReadLogfile,
//                   ProcessData, the 8 army tables and the War Belt report
//
// The goal: BM_FullRead at most 2.5 times BM_SplitLines.
#include <benchmark/benchmark.h>

#include "army_table.h"
#include "battle_log.h"
#include "file_bytes.h"
#include "full_battle_log.h"
#include "line_cursor.h"

namespace {

using namespace skald;

void BM_SplitLines(benchmark::State& state) {
    const std::string path = bench::FullBattleLogFile().string();
    std::size_t lines = 0;
    for (auto _ : state) {
        const FileBytes file = ReadFileBytes(path);
        LineCursor cursor(file.bytes);
        while (!cursor.AtEnd()) benchmark::DoNotOptimize(cursor.Next());
        lines = static_cast<std::size_t>(cursor.lineNumber());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMicrosecond);

void BM_FullRead(benchmark::State& state) {
    const std::string path = bench::FullBattleLogFile().string();
    BattleRecords records;
    CoreHost host;
    for (auto _ : state) {
        const BattleLogRead read = ReadBattleLog(path, records, host);
        for (int slot = 0; slot < kShownPlayers; ++slot)
            benchmark::DoNotOptimize(BuildArmyTable(*records.players, slot));
        benchmark::DoNotOptimize(read.warnings.size());
    }
}
BENCHMARK(BM_FullRead)->Unit(benchmark::kMicrosecond);

}  // namespace
