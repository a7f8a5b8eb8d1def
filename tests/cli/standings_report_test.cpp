// skald-report --standings over a folder of logs (one damaged) and a log that is not there:
// the text against a hand-checked expected file, the JSON and the CSV, and the line on
// standard error that counts the logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../cli/run_report.h"
#include "json_report.h"

namespace skald::cli::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

const std::string kStandings = std::string(SKALD_FIXTURES) + "/core/standings";
const std::string kLost = kStandings + "/internet_lost.log";
const std::string kCounts = "skald-report: 4 logs read, 1 with warnings, 1 failed\n";

TEST(StandingsText, MatchesTheExpectedFile) {
    const ReportRun run = RunReport({"--standings", kStandings, kLost});
    EXPECT_EQ(run.status, kExitFileFailure);
    std::string expected = Golden("standings.txt");
    for (std::size_t at; (at = expected.find("@STANDINGS@")) != std::string::npos;)
        expected.replace(at, 11, kStandings);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, kStandings +
                           "/internet_damaged.log:23: the log ends inside a soldier table, "
                           "before the empty line that ends it\n"
                           "skald-report: cannot read " +
                           kLost + ": No such file or directory\n" + kCounts);
}

TEST(StandingsJson, HoldsThePlayersTheLogsAndTheCounts) {
    const ReportRun run = RunReport({"--standings", "--json", kStandings, kLost});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_THAT(run.err, EndsWith(kCounts));
    const Json document = Json::parse(run.out);
    ASSERT_EQ(document["players"].size(), 5u);
    EXPECT_EQ(document["players"][1],
              Json::parse(R"({"name": "[Wolf]Asgeir", "battles": 2, "asAttacker": 1,
                              "asDefender": 1, "won": 2, "cost": 800, "worth": 550,
                              "victoriousWorth": 450, "battleScore": 68.8,
                              "warBeltScore": 56.2})"));
    ASSERT_EQ(document["logs"].size(), 5u);
    EXPECT_EQ(document["logs"][1]["status"], "warned");
    EXPECT_EQ(document["logs"][1]["warnings"][0]["line"], 23);
    EXPECT_EQ(document["logs"][1]["warningCount"], 1);
    EXPECT_EQ(document["logs"][4]["file"], kLost);
    EXPECT_EQ(document["logs"][4]["status"], "failed");
    EXPECT_EQ(document["logs"][4]["reason"], "No such file or directory");
    EXPECT_EQ(document["logsRead"], 4);
    EXPECT_EQ(document["logsWithWarnings"], 1);
    EXPECT_EQ(document["logsFailed"], 1);
}

TEST(StandingsCsv, OneLinePerPlayerWithScoresWithAPoint) {
    const ReportRun run = RunReport({"--standings", "--format", "csv", kStandings});
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out,
              "name,battles,asAttacker,asDefender,won,cost,worth,victoriousWorth,battleScore,"
              "warBeltScore\r\n"
              "Orm,1,0,0,0,50,50,50,100,100\r\n"
              "[Wolf]Asgeir,2,1,1,2,800,550,450,68.8,56.2\r\n"
              "Bjorn,2,1,1,0,350,290,188,82.9,53.7\r\n"
              "Sigrid,2,2,0,1,400,300,200,75,50\r\n"
              "Ulf,1,0,1,0,100,0,0,0,0\r\n");
    EXPECT_THAT(run.err, EndsWith("skald-report: 4 logs read, 1 with warnings, 0 failed\n"));
}

TEST(Standings, TextScoresTakeTheDecimalSeparatorAndOneLogNoCountOnStandardError) {
    ReportOptions options;
    options.standings = true;
    options.logs = {kStandings + "/internet_ford.log"};
    options.decimalSeparator = ",";
    std::ostringstream out, err;
    EXPECT_EQ(ReportCommand(options, out, err).Run(), kExitSuccess);
    EXPECT_THAT(out.str(), HasSubstr("[Wolf]Asgeir        1         1         0    1   500    "
                                     "400          300          80 %            60 %"));
    EXPECT_THAT(out.str(), HasSubstr("Bjorn               1         0         1    0   250    "
                                     "250          188         100 %          75,2 %"));
    EXPECT_THAT(out.str(), EndsWith("\n\n1 log read, 0 with warnings, 0 failed\n"));
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace skald::cli::test
