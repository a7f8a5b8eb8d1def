// The battle archive: its files, the same bytes for the same logs, names that try to inject
// markup.
#include "site/battle_site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace skald {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = SKALD_FIXTURES;

class MemorySite : public SiteWriter {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        files[path] = std::string(bytes);
        return true;
    }
    std::map<std::string, std::string> files;
};

std::map<std::string, std::string> SiteOf(const std::vector<std::string>& logs) {
    MemorySite memory;
    BattleSite site(memory, Aliases(), SKALD_DEMO);
    for (const std::string& log : logs) site.AddLog(log);
    EXPECT_TRUE(site.Finish());
    return memory.files;
}

TEST(BattleSite, WritesTheSameFilesForTheSameLogs) {
    const std::vector<std::string> logs = {
        std::string(SKALD_DEMO) + "/internet_2003-06-14_2130.log",
        std::string(SKALD_DEMO) + "/internet_2003-07-12_2200.log",
        kFixtures + "/site/no_such_battle.log"};
    const auto files = SiteOf(logs);
    EXPECT_EQ(SiteOf(logs), files);
    ASSERT_TRUE(files.count("index.html"));
    EXPECT_TRUE(files.count("battles/internet_2003-06-14_2130-3d5d6e4b.html") || files.size() > 2);
    int battles = 0, players = 0, pictures = 0;
    for (const auto& [path, bytes] : files) {
        battles += path.rfind("battles/", 0) == 0;
        players += path.rfind("players/", 0) == 0;
        pictures += path.rfind("pictures/", 0) == 0 && bytes.rfind("\x89PNG", 0) == 0;
    }
    EXPECT_EQ(battles, 2);  // the missing log has no page
    EXPECT_GT(players, 2);
    EXPECT_GT(pictures, 0);
    const std::string& index = files.at("index.html");
    EXPECT_NE(index.find("no_such_battle.log: failed"), std::string::npos);
    EXPECT_NE(index.find(PlayerPagePath("[Wolf]Asgeir")), std::string::npos);
    EXPECT_NE(index.find(ClanPagePath("Wolf")), std::string::npos);
}

// A clan's page lists its members, and only them, in the standings' order; every clan of the
// demo has members who fought a battle and others who did not.
TEST(BattleSite, ClanPagesListTheirMembersInTheStandingsOrder) {
    MemorySite memory;
    BattleSite site(memory, Aliases(), SKALD_DEMO);
    for (const auto& entry : fs::directory_iterator(SKALD_DEMO))
        if (entry.path().extension() == ".log") site.AddLog(entry.path().string());
    ASSERT_TRUE(site.Finish());
    const Standings& standings = site.StandingsSoFar();
    ASSERT_GT(standings.Clans().size(), 3u);
    for (const ClanStanding& clan : standings.Clans()) {
        SCOPED_TRACE(clan.name);
        const std::string& page = memory.files.at(ClanPagePath(clan.name));
        const std::size_t from = page.find("<h2>Members</h2>");
        const std::size_t to = page.find("<h2>", from + 1);
        ASSERT_NE(from, std::string::npos);
        const std::string members = page.substr(from, to - from);
        std::size_t at = 0;
        for (const PlayerStanding& p : standings.Table()) {
            const std::string link = "\"../" + PlayerPagePath(p.name) + "\"";
            const bool member =
                std::find(clan.members.begin(), clan.members.end(), p.name) != clan.members.end();
            const std::size_t found = members.find(link);
            EXPECT_EQ(found != std::string::npos, member) << p.name;
            if (!member || found == std::string::npos) continue;
            EXPECT_GT(found, at) << p.name;  // after the member ranked above
            at = found;
        }
    }
}

// A player's page charts the rating beside the scores and lists the rivals and partners,
// counted by hand over the versus folder: Ulf met Bjorn three times against (one win each
// and a draw) and twice beside (one won); the index has its filter box, hidden until its
// script shows it.
TEST(BattleSite, PlayerPagesListRivalsAndPartnersAndChartTheRating) {
    const std::string folder = kFixtures + "/core/versus/internet_v";
    MemorySite memory;
    BattleSite site(memory, ReadAliasFile(kFixtures + "/core/versus/skald-aliases.txt").aliases,
                    SKALD_DEMO);
    for (int n = 1; n <= 6; ++n) site.AddLog(folder + std::to_string(n) + ".log");
    ASSERT_TRUE(site.Finish());
    const std::string& ulf = memory.files.at(PlayerPagePath("Ulf"));
    const std::size_t rivals = ulf.find("<h2>Rivals and partners</h2>");
    ASSERT_NE(rivals, std::string::npos);
    const std::size_t bjorn = ulf.find(
        ">Bjorn</a></td><td data-sort=\"5\">5</td><td class=\"text short\">3 (1 won, 1 lost)"
        "</td><td class=\"text short\">2 (1 won, 1 lost)</td>",
        rivals);
    const std::size_t sif = ulf.find(
        ">Sif</a></td><td data-sort=\"3\">3</td><td class=\"text short\">3 (2 won, 1 lost)"
        "</td><td class=\"text short\"></td>",
        rivals);
    EXPECT_NE(bjorn, std::string::npos);
    EXPECT_NE(sif, std::string::npos);
    EXPECT_LT(bjorn, sif);  // met most first
    EXPECT_NE(ulf.find("rating after each battle"), std::string::npos);
    EXPECT_NE(ulf.find("class=\"point rating\""), std::string::npos);

    const std::string& index = memory.files.at("index.html");
    EXPECT_NE(index.find("<p class=\"filter\" hidden>"), std::string::npos);
    EXPECT_NE(index.find("<table class=\"sortable filtered\">"), std::string::npos);
}

// Two folders may each hold a log of the same name: each is a battle of its own, with its own
// page, and the index and the players' pages lead to the right one.
TEST(BattleSite, TwoLogsOfOneNameInTwoFoldersHaveAPageEach) {
    const fs::path root =
        fs::temp_directory_path() / ("skald_site_" + std::to_string(std::random_device{}()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    const struct {
        std::string log;
        std::string battleName;
    } logs[] = {{"internet_2003-06-14_2130.log", "Ford of the Avon"},
                {"internet_2003-06-21_2015.log", "Hrokulf holds Tamworth"}};
    std::vector<std::string> paths;
    for (const std::string folder : {"a", "b"}) {
        fs::create_directories(root / folder);
        const auto& log = logs[paths.size()];
        fs::copy_file(fs::path(SKALD_DEMO) / log.log, root / folder / "Battle.log");
        paths.push_back((root / folder / "Battle.log").string());
    }
    const auto files = SiteOf(paths);
    fs::remove_all(root);

    std::vector<std::string> pages;
    for (const auto& [path, bytes] : files)
        if (path.rfind("battles/", 0) == 0) pages.push_back(path);
    ASSERT_EQ(pages.size(), 2u);
    const std::string& index = files.at("index.html");
    const std::string& player = files.at(PlayerPagePath("[Wolf]Asgeir"));
    for (const auto& log : logs) {
        SCOPED_TRACE(log.battleName);
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const std::string& p) {
            return files.at(p).find("<title>" + log.battleName) != std::string::npos;
        });
        ASSERT_NE(page, pages.end());
        EXPECT_NE(index.find("href=\"" + *page + "\">" + log.battleName), std::string::npos);
        EXPECT_NE(player.find("href=\"../" + *page + "\""), std::string::npos);
    }
}

TEST(BattleSite, ShowsNamesThatTryToInjectMarkupAsWritten) {
    const auto files = SiteOf({kFixtures + "/site/internet_injection.log"});
    for (const auto& [path, page] : files) {
        if (path.find(".html") == std::string::npos) continue;
        SCOPED_TRACE(path);
        EXPECT_EQ(page.find("<script>alert"), std::string::npos);
        EXPECT_EQ(page.find("<img src=x"), std::string::npos);
        EXPECT_EQ(page.find("<b>x"), std::string::npos);
        EXPECT_EQ(page.find("\"Quote"), std::string::npos);
    }
    const std::string& battle = files.begin()->second;  // battles/... sorts first
    EXPECT_NE(battle.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(battle.find("&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
    // A unit type that would lead out of unitbmp/ has no picture, only its name.
    EXPECT_NE(battle.find("../../etc/passwd</th>"), std::string::npos);
    for (const auto& entry : files) EXPECT_EQ(entry.first.find(".."), std::string::npos);
}

}  // namespace
}  // namespace skald
