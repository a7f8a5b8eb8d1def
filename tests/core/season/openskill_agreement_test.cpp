// Skald's ratings of a generated season held to the openskill package's, within 1e-9. The
// season mixes what the rules sort out: dates that name no day, two-digit years on both
// sides of 1970, equal dates and times told apart by the file name, draws, names on both
// sides, a name twice on one side, aliases, and players of neither side. The reference
// script works out from the same logs which battles count and in what order.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "season/standings.h"

namespace skald::test {
namespace {

const std::vector<std::string> kNames = {
    "Ulf",   "Bjorn", "Sigrid", "[Wolf]Asgeir", "[Wolf]Orm", "Gudrun", "Halfdan",
    "Ragna", "Toke",  "Astrid", "[Raven]Ivar",  "Frida",     "Ulfr",   "Bjorn_the_Old"};
const std::map<std::string, std::string> kAliases = {{"Ulfr", "Ulf"}, {"Bjorn_the_Old", "Bjorn"}};

// The generator's own arithmetic on the raw engine, so that every platform builds the same
// season.
struct Dice {
    std::mt19937 engine{20030620};
    unsigned Below(unsigned n) { return static_cast<unsigned>(engine() % n); }
};

std::string TwoDigits(unsigned n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

LogDigest GeneratedBattle(Dice& dice, int number) {
    LogDigest log;
    const unsigned years[] = {98, 99, 0, 1, 2, 69, 70};
    // Now and then a day that no month has, or a clock shared with another battle.
    log.date = TwoDigits(1 + dice.Below(31)) + "/" + TwoDigits(1 + dice.Below(12)) + "/" +
               TwoDigits(years[dice.Below(7)]);
    log.time = TwoDigits(dice.Below(3)) + ":" + TwoDigits(dice.Below(2) * 30) + ":00";
    log.file = std::string(dice.Below(2) ? "b/" : "a/") + "internet_" +
               std::to_string(number % 97) + ".log";
    const char* winners[] = {"Attackers", "Defenders", "Attackers", "Defenders", "Draw", ""};
    log.victoryFor = winners[dice.Below(6)];
    const unsigned armies = 2 + dice.Below(6);
    for (unsigned a = 0; a < armies; ++a) {
        ArmyDigest army;
        army.name = kNames[dice.Below(static_cast<unsigned>(kNames.size()))];
        const unsigned stance = dice.Below(9);
        army.stance = stance < 4 ? "Attacker" : stance < 8 ? "Defender" : "Neutral";
        army.attacker = army.stance == "Attacker";
        army.defender = army.stance == "Defender";
        army.won = (army.attacker && log.victoryFor == "Attackers") ||
                   (army.defender && log.victoryFor == "Defenders");
        army.cost = 100;
        log.armies.push_back(std::move(army));
    }
    return log;
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';  // the generated texts need no escapes
}

void WriteSeason(const std::vector<LogDigest>& logs, const std::string& path) {
    std::ofstream out(path);
    out << "{\"aliases\": {";
    bool first = true;
    for (const auto& [alias, name] : kAliases) {
        out << (first ? "" : ", ") << Quoted(alias) << ": " << Quoted(name);
        first = false;
    }
    out << "}, \"battles\": [\n";
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const LogDigest& log = logs[i];
        out << (i ? ",\n" : "") << "{\"file\": " << Quoted(log.file)
            << ", \"date\": " << Quoted(log.date) << ", \"time\": " << Quoted(log.time)
            << ", \"victoryFor\": " << Quoted(log.victoryFor) << ", \"armies\": [";
        for (std::size_t a = 0; a < log.armies.size(); ++a)
            out << (a ? ", " : "") << "{\"name\": " << Quoted(log.armies[a].name)
                << ", \"stance\": " << Quoted(log.armies[a].stance) << "}";
        out << "]}";
    }
    out << "]}\n";
}

// The reference's output: each rated player's mu and sigma, or none when node or the
// package cannot be run.
std::optional<std::map<std::string, Rating>> ReferenceRatings(const std::string& season) {
    const std::string command = std::string("node '") + SKALD_OPENSKILL_SCRIPT + "' '" +
                                SKALD_OPENSKILL_DIR + "' '" + season + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    if (pclose(pipe) != 0) return std::nullopt;
    std::map<std::string, Rating> ratings;
    std::istringstream lines(text);
    std::string name;
    Rating r;
    while (std::getline(lines, name, '\t') && lines >> r.mu >> r.sigma) {
        ratings[name] = r;
        lines.ignore(1);
    }
    return ratings;
}

TEST(OpenskillAgreement, EveryRatingOfAGeneratedSeasonIsThePackagesWithin1e9) {
    if (!std::filesystem::exists(std::string(SKALD_OPENSKILL_DIR) +
                                 "/node_modules/openskill/package.json"))
        GTEST_SKIP() << "openskill is not installed in " << SKALD_OPENSKILL_DIR
                     << " (the openskill_install fixture installs it with npm)";

    Dice dice;
    std::vector<LogDigest> logs;
    for (int i = 0; i < 400; ++i) logs.push_back(GeneratedBattle(dice, i));
    const std::string season =
        (std::filesystem::temp_directory_path() /
         ("skald_openskill_season_" + std::to_string(std::random_device{}()) + ".json"))
            .string();
    WriteSeason(logs, season);

    std::string aliasText;
    for (const auto& [alias, name] : kAliases) aliasText += alias + " = " + name + "\n";
    std::vector<ReadWarning> warnings;
    Standings standings(Aliases::Parse(aliasText, warnings));
    for (const LogDigest& log : logs) standings.Add(log);

    const auto reference = ReferenceRatings(season);
    std::filesystem::remove(season);
    ASSERT_TRUE(reference) << "node could not run the reference script";
    ASSERT_GE(reference->size(), 8u);

    std::size_t rated = 0;
    for (const PlayerStanding& player : standings.Table()) {
        const auto expected = reference->find(player.name);
        ASSERT_EQ(player.rating.has_value(), expected != reference->end()) << player.name;
        if (!player.rating) continue;
        ++rated;
        EXPECT_NEAR(player.rating->mu, expected->second.mu, 1e-9) << player.name;
        EXPECT_NEAR(player.rating->sigma, expected->second.sigma, 1e-9) << player.name;
    }
    EXPECT_EQ(rated, reference->size());
}

}  // namespace
}  // namespace skald::test
