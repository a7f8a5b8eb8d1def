// Logs with one value that fills most of the file, for the tests that count the copies of a
// log's bytes a path holds at once (memory_peak_test.cpp, and the window's).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "test_files.h"

namespace skald::test {

// The value's length: a few megabytes, far above what a small log costs besides.
inline constexpr std::size_t kHugeValueBytes = std::size_t{6} << 20;
// What the rest of a read costs whatever its values: the records of every slot, the
// tables, the streams, the window's widgets.
inline constexpr std::size_t kPeakAllowance = std::size_t{2} << 20;

struct HugeValue {
    const char* name;     // of the test case
    std::string_view in;  // a text of tests/fixtures/hostile/small_battle.log, made huge
};

inline constexpr HugeValue kHugeValues[] = {
    {"HeaderValue", "Battle Name:: Test of the hostile reader"},
    {"PlayerName", "Player Name:: Ulf"},
    {"UnitType", "Unit Type: Huscarls"},
    {"SoldierField", "VICTORIOUS"},
};

// small_battle.log with the value of `value.in` (its first occurrence) made huge. The
// value holds letters of both halves of the code page, so that a decoded copy is larger
// than the bytes read.
inline std::string LogWithHugeValue(const HugeValue& value) {
    std::string log = ReadAll(HostileFixture("small_battle.log"));
    std::string huge(kHugeValueBytes, 'x');
    for (std::size_t i = 0; i < huge.size(); i += 64) huge[i] = '\xE9';  // e acute
    log.insert(log.find(value.in) + value.in.size(), huge);
    return log;
}

// The peak as a multiple of the file's size, on the test's output.
inline void PrintPeak(std::string_view test, std::string_view path, std::size_t peak,
                      std::size_t fileSize) {
    std::printf("peak %-12.*s %-34.*s %5.2f x the file's size\n", static_cast<int>(test.size()),
                test.data(), static_cast<int>(path.size()), path.data(),
                static_cast<double>(peak) / static_cast<double>(fileSize));
}

}  // namespace skald::test
