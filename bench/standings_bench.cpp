// Standings across 1,000 battle logs, generated into a temporary folder from one template
// with varied player names, sides, winners and soldier fates: the folder listed, every log
// read into fresh records, its players added, and the table sorted, as
// "skald-report --standings FOLDER" runs it.
//
//   BM_Standings1000Logs   the whole run; items per second are logs per second
//   BM_SingleLogRead       the same logs read one at a time, each as the standings read it
//                          (fresh records, both passes, tally, War Belt report): logs per
//                          second here against those above show what the standings add
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "battle_log.h"
#include "battle_log_folder.h"
#include "core_host.h"
#include "standings.h"

namespace {

using namespace skald;

constexpr int kLogs = 1000;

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

// A battle of 2 to 8 players, 4 to 8 units each, 10 to 60 soldiers a unit.
std::string GeneratedLog(std::mt19937& random) {
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string log =
        "Battle Type::Custom Battle\r\nDate:: 14/06/03\r\nTime:: 21:30:05\r\n"
        "Victory for:: " +
        std::string(pick(0, 1) ? "Attackers" : "Defenders") +
        "\r\nMap Name:: Wessex\r\nBattle Name:: Ford of the Avon\r\n"
        "Battle Terminated How?:: Enemy routed from the field\r\n";
    const int players = pick(2, 8);
    for (int p = 0; p < players; ++p) {
        log += "\r\nPlayer Name:: " + kNames[pick(0, static_cast<int>(kNames.size()) - 1)] +
               "\r\nPlayer Type:: Human\r\nStance:: " + (p % 2 ? "Defender" : "Attacker") +
               "\r\nGeneral's Rank:: 1 Star\r\n";
        const int units = pick(4, 8);
        for (int u = 0; u < units; ++u) {
            log += "\r\nUnit Type: " + kUnitTypes[pick(0, 7)] +
                   "\r\nIs General: No\r\nKills This Battle: " + std::to_string(pick(0, 40)) +
                   "\r\nLosses This Battle: 0\r\nInital Cost of Unit: " +
                   std::to_string(pick(10, 90) * 10) +
                   "\r\nSoldier\tRank\tHonour\tAge\tWounds\tShield\tArmour\tHelm\tWeapon\tArms"
                   "\tKills\tHome\tBattles\t\t\t\tFate\r\n";
            const int soldiers = pick(10, 60);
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
    LogFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("skald-standings-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path_);
        std::mt19937 random(2003);
        for (int i = 0; i < kLogs; ++i) {
            std::ofstream(path_ / ("internet_" + std::to_string(10000 + i) + ".log"),
                          std::ios::binary)
                << GeneratedLog(random);
        }
    }
    ~LogFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

const LogFolder& Logs() {
    static const LogFolder folder;
    return folder;
}

void BM_Standings1000Logs(benchmark::State& state) {
    const std::string folder = Logs().path();
    std::size_t players = 0;
    for (auto _ : state) {
        Standings standings;
        for (const std::string& log : BattleLogsInFolder(folder).paths) standings.AddLogFile(log);
        const std::vector<PlayerStanding> table = standings.Table();
        players = table.size();
        benchmark::DoNotOptimize(table.data());
    }
    state.SetItemsProcessed(state.iterations() * kLogs);
    state.counters["players"] = static_cast<double>(players);
}
BENCHMARK(BM_Standings1000Logs)->Unit(benchmark::kMillisecond);

// One log per iteration, the 1,000 in turn, so that the mean is over the same logs.
void BM_SingleLogRead(benchmark::State& state) {
    const std::vector<std::string> paths = BattleLogsInFolder(Logs().path()).paths;
    BattleRecords records;
    CoreHost host;
    std::size_t next = 0;
    for (auto _ : state) {
        records.summary = {};
        benchmark::DoNotOptimize(ReadBattleLog(paths[next], records, host));
        next = (next + 1) % paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleLogRead)->Unit(benchmark::kMicrosecond);

}  // namespace
