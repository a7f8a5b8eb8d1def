// Writes a season of generated battle logs (bench/generated_logs.h) into a folder, as
// internet_000000.log on, for the screenshots of the season's windows.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "generated_logs.h"

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "internet_%06d.log", i);
        std::ofstream out(folder / name, std::ios::binary);
        out << skald::bench::GeneratedLog(i);
        if (!out.good()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
