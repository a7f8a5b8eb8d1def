// Opt-in measurements for the benchmarks (bench/startup_bench.sh), asked for through the
// environment; without these variables nothing here runs.
//
//   SKALD_EXIT_WHEN_SHOWN=1  once the opening window's first expose has been handled (the
//                            window drawn and put on the screen), prints on stderr
//                              shown_ms=<milliseconds from the start of main> vmhwm_kb=<peak>
//                            and quits.
//   SKALD_BENCH_LOAD=<log>   the same, then enters the main window, loads <log> as a click
//                            on it does, and once the window is drawn prints
//                              loaded_ms=<milliseconds from the start of main> vmhwm_kb=<peak>
//                            and quits.
//
// In either case messages go to stderr instead of a message box, so nothing waits for a user.
#pragma once

#include <chrono>

namespace skald::startup {

// Call before the windows are made.
void WatchForBenchmarks(std::chrono::steady_clock::time_point mainStarted);

}  // namespace skald::startup
