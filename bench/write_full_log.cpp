// Writes the largest battle log of the benchmarks (bench/full_battle_log.h) to the path given,
// for the benchmarks that run the program itself (bench/startup_bench.sh).
#include <cstdio>
#include <fstream>

#include "full_battle_log.h"

int main(int argc, char** argv) {
    // An option is no file name: "--help" asks for the usage, not for a log of that name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << skald::bench::FullBattleLog();
    return out.good() ? 0 : 1;
}
