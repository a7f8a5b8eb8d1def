/*
 * Builds repeatable battle logs, writes them to a temporary folder and gives the plain reading
 * cost that reports are compared with. The constructor of LogFolder writes one GeneratedLog text
 * per index, then takes its paths from BattleLogsInFolder; First hands out the front of that list,
 * which SplitLines or a report then reads. The destructor deletes the folder, so paths from First
 * must not outlive the LogFolder.
 */
#include "generated_logs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "read/battle_log_folder.h"
#include "read/file_bytes.h"

namespace skald::bench {

namespace {

// The \xC6 is one raw byte followed by a plain letter, so logs with this name are not valid UTF-8.
const std::vector<std::string> kNames = {
    "[Wolf]Asgeir", "[Wolf]Bjarki", "Bjorn",    "Sigrid", "Ulf",           "Orm",
    "[Jarl]Ketil",  "[Jarl]Ulfr",   "Hastein",  "Eadric", "[Raven]Gormax", "[Raven]Hrok",
    "Aelfric",      "Godwine",      "Odo",      "Robert", "Hugues",        "Baldwin",
    "Eudes",        "Wulfstan",     "Thorkell", "Sweyn",  "Harald",        "Ragnhild",
    "\xC6thelred",  "Brand",        "Sigrun",   "Ivar",   "Halfdan",       "Ubba",
};
// Picked with a fixed 0 to 7, so the bounds in GeneratedLog must change with this list.
const std::vector<std::string> kUnitTypes = {"Huscarls",     "Hirdmen",      "Bondi Spearmen",
                                             "Norse Bowmen", "Berserkers",   "Thralls",
                                             "Raider Horse", "Fyrd Spearmen"};
// Picked with a fixed 0 to 5; VICTORIOUS stands twice, giving it two chances in six.
const std::vector<std::string> kFates = {"VICTORIOUS", "VICTORIOUS", "WITHDREW",
                                         "ROUTED",     "DEAD",       "CAPTURED"};

}  // namespace

std::string GeneratedLog(int index) {
    // Seeded by the index alone, and every pick advances this one generator: adding or moving a
    // pick changes the rest of the log.
    std::mt19937 random(2003u + static_cast<unsigned>(index));
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Days run from 10 to 27 and months from 1 to 9, so the date is valid and keeps its two-digit
    // fields.
    std::string log =
        "Battle Type::Custom Battle\r\nDate:: " + std::to_string(10 + pick(0, 17)) + "/0" +
        std::to_string(pick(1, 9)) +
        "/04\r\nTime:: 21:30:05\r\nVictory for:: " + (pick(0, 1) ? "Attackers" : "Defenders") +
        "\r\nMap Name:: Wessex\r\nBattle Name:: Ford of the Avon\r\n"
        "Battle Terminated How?:: Enemy routed from the field\r\n";
    const int players = pick(2, 6);
    for (int p = 0; p < players; ++p) {
        std::string name = kNames[pick(0, static_cast<int>(kNames.size()) - 1)];
        // Log 5003 gets the suffix 3 again, as log 3 did.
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

LogFolder::LogFolder(int logs) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() / ("skald-logs-" + std::to_string(now));
    std::filesystem::create_directories(path_);
    for (int i = 0; i < logs; ++i) {
        char name[32];
        // Zero padding makes name order match index order up to 999999.
        std::snprintf(name, sizeof name, "internet_%06d.log", i);
        // Binary mode keeps each \r\n as written; the temporary stream closes here, before the
        // folder is listed.
        std::ofstream(path_ / name, std::ios::binary) << GeneratedLog(i);
    }
    paths_ = BattleLogsInFolder(path_.string()).paths;
}

LogFolder::~LogFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> LogFolder::First(std::size_t count) const {
    return {paths_.begin(), paths_.begin() + static_cast<long>(std::min(count, paths_.size()))};
}

long long SplitLines(const std::vector<std::string>& paths) {
    long long lines = 0;
    for (const std::string& path : paths) {
        const FileBytes file = ReadFileBytes(path);
        const std::string& bytes = file.bytes;
        // A \r\n counts once, at its \n, and a lone \r counts too: "a\r\nb\rc" gives 2, its
        // unended last line uncounted.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' ||
                (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
                ++lines;
    }
    return lines;
}

}  // namespace skald::bench
