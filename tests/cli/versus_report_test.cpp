// skald-report --versus over a folder of six logs, counted by hand: Ulf (also as Ulfr,
// through the folder's alias file) and Bjorn fight against each other three times (one win
// each and a draw) and side by side twice (one won, one lost); in the sixth Bjorn stands on
// no side, which is no meeting. The battles come in date order, not in the order of the
// files' names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "json_report.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using ::testing::HasSubstr;

const std::string kVersus = std::string(SKALD_FIXTURES) + "/core/versus";

TEST(Versus, TextCountsTheBattlesAgainstAndBesideAndListsThemInDateOrder) {
    const ReportRun run = RunReport({"--versus", "Ulf", "Bjorn", kVersus});
    EXPECT_EQ(run.status, kExitSuccess);
    const std::string f = kVersus + "/internet_v";
    EXPECT_EQ(run.out,
              "Ulf against Bjorn: 3 battles, 1 won by Ulf's side, 1 by Bjorn's\n"
              "Ulf beside Bjorn: 2 battles, 1 won\n"
              "\n"
              "Date      Time      Battle            Ulf       Bjorn     Won by   Ulf's score  "
              "Bjorn's score  Log\n"
              "01/05/04  20:00:00  Ford of the Avon  Attacker  Defender  Ulf             80 %  "
              "         40 %  " +
                  f +
                  "1.log\n"
                  "02/05/04  21:00:00  Spring Raid       Attacker  Attacker  both            60 %  "
                  "         50 %  " +
                  f +
                  "3.log\n"
                  "03/05/04  20:00:00  Offa's Dyke       Attacker  Defender  Bjorn           20 %  "
                  "         90 %  " +
                  f +
                  "2.log\n"
                  "04/05/04  19:30:00  Stour Bridge      Defender  Attacker  neither         50 %  "
                  "         50 %  " +
                  f +
                  "4.log\n"
                  "05/05/04  22:00:00  Kennet Ford       Defender  Defender  neither         30 %  "
                  "          0 %  " +
                  f + "5.log\n");
}

TEST(Versus, JsonHoldsTheRecordAndTheBattlesWithAliasesApplied) {
    // "Ulfr" is Ulf by the folder's alias file, and the other way round the record is the
    // same seen from Bjorn.
    const ReportRun run = RunReport({"--versus", "Bjorn", "Ulfr", "--format", "json", kVersus});
    EXPECT_EQ(run.status, kExitSuccess);
    const Json document = Json::parse(run.out);
    EXPECT_EQ(document["players"], Json::parse(R"(["Bjorn", "Ulf"])"));
    EXPECT_EQ(document["against"], Json::parse(R"({"battles": 3, "won": [1, 1]})"));
    EXPECT_EQ(document["together"], Json::parse(R"({"battles": 2, "won": 1})"));
    ASSERT_EQ(document["battles"].size(), 5u);
    EXPECT_EQ(document["battles"][2], Json::parse(R"({"file": ")" + kVersus + R"(/internet_v2.log",
                              "date": "03/05/04", "time": "20:00:00",
                              "battleName": "Offa's Dyke", "relation": "against",
                              "stances": ["Defender", "Attacker"], "won": [true, false],
                              "warBeltScores": [90.0, 20.0]})"));
    EXPECT_EQ(document["battles"][1]["relation"], "together");
}

TEST(Versus, PlayersWhoNeverMetHaveAnEmptyRecord) {
    const ReportRun run = RunReport({"--versus", "Ulf", "Nobody", kVersus});
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out,
              "Ulf against Nobody: 0 battles, 0 won by Ulf's side, 0 by Nobody's\n"
              "Ulf beside Nobody: 0 battles, 0 won\n");
}

TEST(Versus, TakesTwoNamesTextOrJsonAndLogs) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--versus", "Ulf"}, "--versus needs two player names"},
        {{"--versus", "Ulf", "Bjorn"}, "no battle log given"},
        {{"--versus", "Ulf", "Bjorn", "--format", "csv", kVersus},
         "--versus is written as text or json, not 'csv'"},
        {{"--versus", "Ulf", "Bjorn", "--standings", kVersus}, "--versus takes only"},
    };
    for (const auto& [args, message] : cases) {
        const ReportRun run = RunReport(args);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

}  // namespace
}  // namespace skald::cli::test
