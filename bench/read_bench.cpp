// The reading goal: the full read of the largest battle against the line split it has
// always been measured against, and against the fastest plain split (bench/read_subjects.h),
// interleaved in random order (bench/interleaved_runs.h). Beside them the same readings of a
// small log (the smallest of the first 100 generated logs, bench/generated_logs.h), named
// with "_small", where what a read costs whatever the log's size weighs the most.
#include <fstream>
#include <string>

#include "full_battle_log.h"
#include "generated_logs.h"
#include "interleaved_runs.h"
#include "read_subjects.h"

namespace {

std::string SmallLogFile() {
    static const skald::bench::PrivateFolder folder;
    std::string smallest = skald::bench::GeneratedLog(0);
    for (int i = 1; i < 100; ++i) {
        std::string log = skald::bench::GeneratedLog(i);
        if (log.size() < smallest.size()) smallest = std::move(log);
    }
    const std::string path = (folder.path() / "internet_small.log").string();
    std::ofstream(path, std::ios::binary) << smallest;
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace skald::bench;
    std::vector<Subject> subjects = ReadSubjects();
    for (Subject& subject : ReadSubjectsOf(SmallLogFile(), "_small"))
        subjects.push_back(std::move(subject));
    return RunBenchmarks(argc, argv, subjects,
                         {{"full_read", "line_split"},
                          {"full_read", "memchr_split"},
                          {"full_read_small", "line_split_small"},
                          {"full_read_small", "memchr_split_small"}},
                         200);
}
