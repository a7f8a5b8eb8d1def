// The standings of 1,000, 10,000 and 100,000 generated battle logs, read on every core,
// against the same files split into lines by a plain loop on one core: each log opened, read
// whole and its line ends counted. The logs are generated once into a temporary folder from
// one template with varied names, clans, sides, winners, units and soldier fates (log i is the
// same whatever the count), and removed at the end.
//
// Rounds run the subjects and their baselines in turn, in a shuffled order; the figures are
// medians. Goals, with N reading threads (one per core):
//   standings of 10,000 and of 100,000 logs   at most 1.5 times the line split divided by N
//   peak memory after 100,000 logs            under 1 GB
//   cost per log                              flat: at 100,000 at most 1.25 times at 1,000
// With SKALD_BENCH_RESULTS set, the goals' rows are added to that file for scripts/bench.sh.
//
// Usage: standings_bench [--rounds R] [--largest N]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "read/battle_log_folder.h"
#include "read/file_bytes.h"
#include "season/standings.h"
#include "season/standings_pool.h"

namespace {

using namespace skald;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> kNames = {
    "[Wolf]Asgeir", "[Wolf]Bjarki", "Bjorn",    "Sigrid", "Ulf",           "Orm",
    "[Jarl]Ketil",  "[Jarl]Ulfr",   "Hastein",  "Eadric", "[Raven]Gormax", "[Raven]Hrok",
    "Aelfric",      "Godwine",      "Odo",      "Robert", "Hugues",        "Baldwin",
    "Eudes",        "Wulfstan",     "Thorkell", "Sweyn",  "Harald",        "Ragnhild",
    "\xC6thelred",  "Brand",        "Sigrun",   "Ivar",   "Halfdan",       "Ubba",
};
const std::vector<std::string> kUnitTypes = {"Huscarls",     "Hirdmen",      "Bondi Spearmen",
                                             "Norse Bowmen", "Berserkers",   "Thralls",
                                             "Raider Horse", "Fyrd Spearmen"};
const std::vector<std::string> kFates = {"VICTORIOUS", "VICTORIOUS", "WITHDREW",
                                         "ROUTED",     "DEAD",       "CAPTURED"};

// Log `index`: a battle of 2 to 6 players, 2 to 5 units each, 5 to 25 soldiers a unit (about
// 7 KB), with a player's name numbered so that names keep coming as logs do.
std::string GeneratedLog(int index) {
    std::mt19937 random(2003u + static_cast<unsigned>(index));
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string log =
        "Battle Type::Custom Battle\r\nDate:: " + std::to_string(10 + pick(0, 17)) + "/0" +
        std::to_string(pick(1, 9)) +
        "/04\r\nTime:: 21:30:05\r\nVictory for:: " + (pick(0, 1) ? "Attackers" : "Defenders") +
        "\r\nMap Name:: Wessex\r\nBattle Name:: Ford of the Avon\r\n"
        "Battle Terminated How?:: Enemy routed from the field\r\n";
    const int players = pick(2, 6);
    for (int p = 0; p < players; ++p) {
        std::string name = kNames[pick(0, static_cast<int>(kNames.size()) - 1)];
        if (p == 0) name += " " + std::to_string(index % 5000);  // a few thousand players
        log += "\r\nPlayer Name:: " + name +
               "\r\nPlayer Type:: Human\r\nStance:: " + (p % 2 ? "Defender" : "Attacker") +
               "\r\nGeneral's Rank:: 1 Star\r\n";
        const int units = pick(2, 5);
        for (int u = 0; u < units; ++u) {
            log += "\r\nUnit Type: " + kUnitTypes[pick(0, 7)] +
                   "\r\nIs General: No\r\nKills This Battle: " + std::to_string(pick(0, 40)) +
                   "\r\nLosses This Battle: 0\r\nInital Cost of Unit: " +
                   std::to_string(pick(10, 90) * 10) +
                   "\r\nSoldier\tRank\tHonour\tAge\tWounds\tShield\tArmour\tHelm\tWeapon\tArms"
                   "\tKills\tHome\tBattles\t\t\t\tFate\r\n";
            const int soldiers = pick(5, 25);
            for (int s = 1; s <= soldiers; ++s)
                log += std::to_string(s) + "\tWarrior\t" + std::to_string(pick(0, 5)) +
                       "\t30\t0\tKite\t2\tCap\t1\tAxe\t0\tRibe\t2\t\t\t\t" + kFates[pick(0, 5)] +
                       "\r\n";
        }
    }
    return log + "\r\n";
}

// The folder of logs, written once and removed when the program ends.
class LogFolder {
public:
    explicit LogFolder(int logs) {
        path_ = std::filesystem::temp_directory_path() /
                ("skald-standings-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path_);
        for (int i = 0; i < logs; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "internet_%06d.log", i);
            std::ofstream(path_ / name, std::ios::binary) << GeneratedLog(i);
        }
        paths_ = BattleLogsInFolder(path_.string()).paths;
    }
    ~LogFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // The first `count` logs, by name.
    std::vector<std::string> First(std::size_t count) const {
        return {paths_.begin(), paths_.begin() + static_cast<long>(std::min(count, paths_.size()))};
    }

private:
    std::filesystem::path path_;
    std::vector<std::string> paths_;
};

// The baseline: every file read whole and its line ends counted, one after another.
long long SplitLines(const std::vector<std::string>& paths) {
    long long lines = 0;
    for (const std::string& path : paths) {
        const FileBytes file = ReadFileBytes(path);
        const std::string& bytes = file.bytes;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' ||
                (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
                ++lines;
    }
    return lines;
}

// The standings as skald-report makes them: every log added, then every table built.
std::size_t StandingsOf(const std::vector<std::string>& paths, int threads) {
    Standings standings;
    StandingsPoolSteps steps;
    steps.threads = threads;
    AddLogsInParallel(paths, standings, steps);
    return standings.Table().size() + standings.Clans().size() + standings.PlayerUnits().size() +
           standings.ClanUnits().size();
}

double Milliseconds(const std::function<void()>& run) {
    const Clock::time_point start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Quartile(std::vector<double> values, int which) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * static_cast<std::size_t>(which) / 4];
}

struct Figures {
    std::size_t logs = 0;
    double split = 0, pooled = 0, oneThread = 0;  // medians, ms
    std::vector<double> ratios;                   // pooled / (split / N), per round
};

Figures Measure(const LogFolder& folder, std::size_t logs, int threads, int rounds) {
    const std::vector<std::string> paths = folder.First(logs);
    std::vector<double> split, pooled, one, ratios;
    std::mt19937 shuffle(7);
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> order{0, 1, 2};
        std::shuffle(order.begin(), order.end(), shuffle);
        double s = 0, p = 0;
        for (int subject : order) {
            if (subject == 0) split.push_back(s = Milliseconds([&] { SplitLines(paths); }));
            if (subject == 1)
                pooled.push_back(p = Milliseconds([&] { StandingsOf(paths, threads); }));
            if (subject == 2) one.push_back(Milliseconds([&] { StandingsOf(paths, 1); }));
        }
        ratios.push_back(p / (s / threads));
    }
    return {paths.size(), Median(split), Median(pooled), Median(one), ratios};
}

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// goal, label, figure, unit, baseline label, baseline, ratio, q1, q3, limit
void Row(std::FILE* out, const std::string& goal, const std::string& label, double figure,
         const char* unit, const std::string& baseLabel, double base, double ratio, double q1,
         double q3, const char* limit) {
    if (!out) return;
    std::fprintf(out, "%s\t%s\t%.3f\t%s\t%s\t%.3f\t%.4f\t%.4f\t%.4f\t%s\n", goal.c_str(),
                 label.c_str(), figure, unit, baseLabel.c_str(), base, ratio, q1, q3, limit);
}

std::string Count(std::size_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    std::size_t largest = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--largest")
            largest = static_cast<std::size_t>(std::max(1000, std::atoi(argv[i + 1])));
    }
    const int threads = PoolThreads(0);
    std::printf("generating %s logs...\n", Count(largest).c_str());
    std::fflush(stdout);
    const LogFolder folder(static_cast<int>(largest));
    const char* resultsPath = std::getenv("SKALD_BENCH_RESULTS");
    std::FILE* results = resultsPath ? std::fopen(resultsPath, "a") : nullptr;

    std::printf("%10s %12s %14s %14s %10s %12s %12s\n", "logs", "split ms", "standings ms",
                "one thread ms", "ratio", "us/log", "us/log 1 thr");
    std::vector<Figures> all;
    for (std::size_t logs : {std::size_t{1000}, std::size_t{10000}, largest}) {
        if (logs > largest || (!all.empty() && all.back().logs == logs)) continue;
        const Figures f =
            Measure(folder, logs, threads, logs >= 100000 ? std::min(rounds, 3) : rounds);
        all.push_back(f);
        std::printf("%10s %12.1f %14.1f %14.1f %10.3f %12.2f %12.2f\n", Count(logs).c_str(),
                    f.split, f.pooled, f.oneThread, Median(f.ratios), 1000 * f.pooled / logs,
                    1000 * f.oneThread / logs);
        std::fflush(stdout);
        if (logs < 10000) continue;
        const std::string goal = "standings, " + Count(logs) + " logs";
        Row(results, goal, "standings on " + std::to_string(threads) + " cores", f.pooled, "ms",
            "line split / " + std::to_string(threads), f.split / threads, Median(f.ratios),
            Quartile(f.ratios, 1), Quartile(f.ratios, 3), "1.5");
        Row(results, goal, "standings on one thread", f.oneThread, "ms", "line split", f.split,
            f.oneThread / f.split, f.oneThread / f.split, f.oneThread / f.split, "-");
    }
    const double peakMb = PeakResidentKb() / 1024.0;
    std::printf("threads: %d; peak resident memory after %s logs: %.1f MB\n", threads,
                Count(largest).c_str(), peakMb);
    Row(results, "standings, memory", "peak after " + Count(largest) + " logs", peakMb, "MB",
        "1 GB", 1024, peakMb / 1024, peakMb / 1024, peakMb / 1024, "1");
    const double first = all.front().pooled / all.front().logs;
    const double last = all.back().pooled / all.back().logs;
    Row(results, "standings, cost per log", "at " + Count(all.back().logs), 1000 * last, "us",
        "at " + Count(all.front().logs), 1000 * first, last / first, last / first, last / first,
        "1.25");
    if (results) std::fclose(results);
    return 0;
}
