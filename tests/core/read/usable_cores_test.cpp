// The threads of a batch follow the CPUs the process may run on, not the machine's count.
#include "read/usable_cores.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace skald {
namespace {

TEST(UsableCores, AskedForJobsAreTakenAsGivenAndNoneMeansTheUsableCores) {
    EXPECT_GE(UsableCores(), 1);
    EXPECT_EQ(ThreadsFor(3), 3);
    EXPECT_EQ(ThreadsFor(1), 1);
    EXPECT_EQ(ThreadsFor(0), UsableCores());
}

#if defined(__linux__)
// As `taskset -c N` leaves a process: the affinity of the thread that asks is one CPU.
TEST(UsableCores, AThreadBoundToOneCpuCountsOne) {
    int counted = 0;
    std::thread bound([&] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        int first = 0;
        while (!CPU_ISSET(first, &allowed)) ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        counted = UsableCores();
    });
    bound.join();
    EXPECT_EQ(counted, 1);
}
#endif

}  // namespace
}  // namespace skald
