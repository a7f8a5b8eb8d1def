/*
 * Builds the benchmark's subjects as named closures, each of which opens and reads the log anew on
 * every run, so the cost of the file read is part of every figure. A log that cannot be read
 * throws instead of being timed. The two splits keep nothing between runs, while the full read
 * reuses one set of records and one host.
 */
#include "read_subjects.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "full_battle_log.h"
#include "read/file_bytes.h"
#include "read/line_cursor.h"

namespace skald::bench {

namespace {

FileBytes ReadLog(const std::string& path) {
    FileBytes file = ReadFileBytes(path);
    if (file.status != FileStatus::Read) throw std::runtime_error(path + ": " + file.reason);
    return file;
}

void LineSplit(const std::string& path) {
    const FileBytes file = ReadLog(path);
    LineCursor cursor(file.bytes);
    while (!cursor.AtEnd()) benchmark::DoNotOptimize(cursor.Next());
}

void MemchrSplit(const std::string& path) {
    const FileBytes file = ReadLog(path);
    const char* at = file.bytes.data();
    const char* const end = at + file.bytes.size();
    while (at < end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        // Without a further newline the rest of the file is the last line: "a\r\nb" gives "a",
        // then "b".
        const char* lineEnd = found ? static_cast<const char*>(found) : end;
        std::string_view line(at, static_cast<std::size_t>(lineEnd - at));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        benchmark::DoNotOptimize(line);
        at = lineEnd + 1;
    }
}

}  // namespace

std::vector<Subject> ReadSubjects() {
    return ReadSubjectsOf(FullBattleLogFile().string(), "");
}

std::vector<Subject> ReadSubjectsOf(const std::string& path, const std::string& suffix) {
    // Made once, outside the timed closure, which shares ownership so that both outlive this
    // function.
    auto records = std::make_shared<BattleRecords>();
    auto host = std::make_shared<CoreHost>();
    return {
        {"line_split" + suffix, [path] { LineSplit(path); }},
        {"memchr_split" + suffix, [path] { MemchrSplit(path); }},
        {"full_read" + suffix,
         [path, records, host] {
             const BattleLogRead read = ReadBattleLog(path, *records, *host);
             if (read.status != FileStatus::Read) throw std::runtime_error(read.reason);
             for (int slot = 0; slot < kShownPlayers; ++slot)
                 benchmark::DoNotOptimize(BuildArmyTable(*records->players, slot));
             // Uses the result, so that the compiler cannot drop work as unused.
             benchmark::DoNotOptimize(read.warnings.size());
         }},
    };
}

}  // namespace skald::bench
