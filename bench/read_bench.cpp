// The reading goal: the full read of the largest battle against the line split it has
// always been measured against, and against the fastest plain split (bench/read_subjects.h),
// interleaved in random order (bench/interleaved_runs.h).
#include "interleaved_runs.h"
#include "read_subjects.h"

int main(int argc, char** argv) {
    using namespace skald::bench;
    return RunBenchmarks(argc, argv, ReadSubjects(),
                         {{"full_read", "line_split"}, {"full_read", "memchr_split"}}, 200);
}
