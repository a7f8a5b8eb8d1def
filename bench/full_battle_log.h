// The largest battle a log can hold in full: 8 players, 16 units each, 120 soldiers a unit,
// written as the game writes it (header keys, player blocks, soldier tables of 17 columns).
// Deterministic, so every run measures the same bytes.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace skald::bench {

// Appends the fixed header, then 8 player blocks of 16 units with 120 soldier rows each, 15360
// rows in all. The random draws share one generator, so adding, removing or reordering a draw
// changes the bytes that follow it, and figures measured before and after no longer compare.
inline std::string FullBattleLog() {
    static const char* const kFates[] = {"VICTORIOUS", "VICTORIOUS", "WITHDREW",
                                         "ROUTED",     "DEAD",       "CAPTURED"};
    static const char* const kTypes[] = {"Huscarls",   "Hirdmen",      "Thralls", "Norse Bowmen",
                                         "Berserkers", "Raider Horse", "Thegns",  "Fyrd Spearmen"};
    // The C++ standard fixes the output of mt19937 for a given seed. Reducing it with % below,
    // instead of through a distribution class, keeps the text the same across standard libraries.
    std::mt19937 random(8 * 16 * 120);
    std::string log;
    auto line = [&](const std::string& text) { log += text + "\r\n"; };
    line("Battle Type::Custom Battle");
    line("Date:: 05/07/03");
    line("Time:: 19:45:00");
    line("Host:: [Raven]Gormax_the_Red");
    line("Attackers:: Raven clan");
    line("Defenders:: Wessex fyrd");
    line("Victory for:: Attackers");
    line("Game Time:: 00:41:12");
    line("Map Name:: Hedeby marshes");
    line("Battle Name:: The long shield wall");
    line("Attackers' Florins:: 24000");
    line("Defenders' Florins:: 24000");
    line("Season::Autumn");
    line("Difficulty::Normal");
    line("Time Limit:: 60 min");
    line("Game Style:: Open");
    line("Unit Size:: 120");
    line("Limited Ammo:: Yes");
    line("Fatigue:: Yes");
    line("Morale:: Yes");
    line("Restricted Camera:: No");
    line("Battle Terminated How?:: Enemy routed from the field");
    for (int p = 0; p < 8; ++p) {
        line("");
        line("Player Name:: [Clan" + std::to_string(p) + "]Warrior_" + std::to_string(p));
        line("Player Type:: Human");
        line(std::string("Stance:: ") + (p < 4 ? "Attacker" : "Defender"));
        line("Florins Allocated:: 24000");
        line("Florins Spent:: 23800");
        line("Number of Units:: 16");
        // 16 units of 120 soldiers make 1920. The other totals are fixed text, not sums of the
        // random rows below.
        line("Total Troop Count:: 1920");
        line("Total Men Killed:: 400");
        line("Total Men Captured:: 100");
        line("Total Men Routed:: 300");
        line("Total Enemy Killed:: 410");
        line("Total Enemy Captured:: 90");
        line("General's Rank:: Jarl");
        for (int u = 0; u < 16; ++u) {
            line("");
            // Starts each player one type further on: player 3, unit 6 gives 9 % 8 = 1, "Hirdmen".
            // With 16 units, each player has each type twice.
            line(std::string("Unit Type: ") + kTypes[(p + u) % 8]);
            line(std::string("Is General: ") + (u == 0 ? "Yes" : "No"));
            line("Kills This Battle: " + std::to_string(random() % 90));
            line("Losses This Battle: " + std::to_string(random() % 60));
            line("Inital Cost of Unit: " + std::to_string(300 + random() % 1200));
            line(
                "Soldier\tRank\tHonour\tMorale\tStamina\tArmour\tShield\tWeapon\tBow\tKills\t"
                "Wounds\tAmmo\tAge\t\t\t\tFate");
            for (int s = 1; s <= 120; ++s) {
                std::string row = std::to_string(s) + "\tKarl\t" + std::to_string(random() % 10);
                // Columns 4 to 13, Morale to Age; the number, rank and honour are already in the
                // row.
                for (int c = 4; c <= 13; ++c) row += "\t" + std::to_string(random() % 40);
                // Four tabs leave columns 14 to 16 empty and put the fate in column 17, under the
                // same gap in the heading.
                row += "\t\t\t\t";
                row += kFates[random() % 6];
                line(row);
            }
            line("");
        }
    }
    return log;
}

// A folder of the benchmark's own in the temporary folder (readable by its owner alone),
// removed with everything in it when the program ends.
class PrivateFolder {
public:
    PrivateFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, which afterwards
        // holds the real folder name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "skald-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~PrivateFolder() {
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, and while the other still used it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The log written once into a private temporary folder; its path.
inline std::filesystem::path FullBattleLogFile() {
    // Must stand before `path`, whose initialiser writes into this folder. Both are made on the
    // first call; later calls only return the path.
    static const PrivateFolder folder;
    static const std::filesystem::path path = [] {
        const auto p = folder.path() / "internet_full.log";
        // Binary mode keeps the "\r\n" endings as built. The temporary stream closes at the end of
        // this statement, so the file is complete before its path is handed out.
        std::ofstream(p, std::ios::binary) << FullBattleLog();
        return p;
    }();
    return path;
}

}  // namespace skald::bench
