/*
 * Settles how many threads to start, asking the operating system for the process's CPU affinity
 * when the caller names no count.
 */
#include "read/usable_cores.h"

#include <algorithm>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <sched.h>
#endif

namespace skald {

namespace {

// The machine's count, where the process's own cannot be asked for.
int MachineCores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int UsableCores() {
#if defined(_WIN32)
    DWORD_PTR process = 0, system = 0;
    // A mask of 0 would count as no cores, so it falls back like a failed call.
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return MachineCores();
    int count = 0;
    // Each step clears the lowest set bit: 0b1011 becomes 0b1010, 0b1000, then 0, giving 3.
    for (; process != 0; process &= process - 1) ++count;
    return count;
#elif defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return MachineCores();
    return std::max(1, CPU_COUNT(&set));
#else
    return MachineCores();
#endif
}

int ThreadsFor(int jobs) {
    return jobs > 0 ? jobs : UsableCores();
}

}  // namespace skald
