// skald-report --standings over a folder of logs (one damaged) and a log that is not there:
// the text against a hand-checked expected file, the JSON and the CSV, and the line on
// standard error that counts the logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "json_report.h"
#include "read/battle_log_folder.h"
#include "run_report.h"
#include "season/aliases.h"
#include "season/standings_pool.h"
#include "standings_report.h"

namespace skald::cli::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// The folder holds four logs, and its path also appears in the expected warnings and messages
// below.
const std::string kStandings = std::string(SKALD_FIXTURES) + "/core/standings";
// No such file exists in the folder, so this log is named on its own after it and becomes the
// fifth and last entry.
const std::string kLost = kStandings + "/internet_lost.log";
// A log with warnings still counts as read, while a failed one does not: five logs give 4 read, 1
// of them with warnings, and 1 failed.
const std::string kCounts = "skald-report: 4 logs read, 1 with warnings, 1 failed\n";

TEST(StandingsText, MatchesTheExpectedFile) {
    const ReportRun run = RunReport({"--standings", kStandings, kLost});
    EXPECT_EQ(run.status, kExitFileFailure);
    std::string expected = Golden("standings.txt");
    // Golden fills in only "@FIXTURES@", so this second placeholder is replaced here. 11 is the
    // length of "@STANDINGS@" and must change with it. Each search starts again from the front, so
    // the loop ends only because the folder's path does not contain the placeholder.
    for (std::size_t at; (at = expected.find("@STANDINGS@")) != std::string::npos;)
        expected.replace(at, 11, kStandings);
    EXPECT_EQ(run.out, expected);
    // The whole of standard error is compared, so the order counts too: the warning as file:line,
    // then the log that cannot be read, then the counts.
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
    // The rating at full precision: the figures of the openskill package for Asgeir's two
    // wins, and none for Orm, who stood on neither side.
    EXPECT_EQ(document["players"][0], Json::parse(R"({"name": "[Wolf]Asgeir",
                              "rating": {"mu": 29.656297488526157, "sigma": 7.82288719288111,
                                         "ordinal": 6.187635909882829},
                              "battles": 2, "asAttacker": 1,
                              "asDefender": 1, "won": 2, "cost": 800, "worth": 550,
                              "victoriousWorth": 450, "battleScore": 68.8,
                              "warBeltScore": 56.2})"));
    // The player without a rating comes after all the rated ones. The rating is null rather than a
    // row of zeros, and the CSV leaves its three fields empty.
    EXPECT_EQ(document["players"][4]["name"], "Orm");
    EXPECT_EQ(document["players"][4]["rating"], nullptr);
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
    // The missing log is left out here, which shows that warnings alone do not fail the run.
    const ReportRun run = RunReport({"--standings", "--format", "csv", kStandings});
    EXPECT_EQ(run.status, kExitSuccess);
    // The rows follow the ordinal, mu minus three sigma, from high to low. Scores are percentages
    // of the cost with at most one decimal: Asgeir's 550 of 800 is 68.75, written 68.8, and his
    // 450 of 800 is 56.25, written 56.2, so a tie goes to the even digit. A whole score such as 75
    // has no decimal.
    EXPECT_EQ(run.out,
              "name,ratingMu,ratingSigma,ratingOrdinal,battles,asAttacker,asDefender,won,cost,"
              "worth,victoriousWorth,battleScore,warBeltScore\r\n"
              "[Wolf]Asgeir,29.656297488526157,7.82288719288111,6.187635909882829,"
              "2,1,1,2,800,550,450,68.8,56.2\r\n"
              "Sigrid,27.635389493140497,8.06590141354368,3.437685252509457,"
              "2,2,0,1,400,300,200,75,50\r\n"
              "Ulf,22.364610506859503,8.06590141354368,-1.8330937337715376,"
              "1,0,1,0,100,0,0,0,0\r\n"
              "Bjorn,20.343702511473843,7.82288719288111,-3.1249590671694847,"
              "2,1,1,0,350,290,188,82.9,53.7\r\n"
              "Orm,,,,1,0,0,0,50,50,50,100,100\r\n");
    EXPECT_THAT(run.err, EndsWith("skald-report: 4 logs read, 1 with warnings, 0 failed\n"));
}

TEST(Standings, TextScoresTakeTheDecimalSeparatorAndOneLogNoCountOnStandardError) {
    ReportOptions options;
    options.standings = true;
    options.logs = {kStandings + "/internet_ford.log"};
    options.decimalSeparator = ",";
    std::ostringstream out, err;
    // The qualified name calls the program's own function with options built by hand, not the
    // helper of the same name that parses arguments.
    EXPECT_EQ(cli::RunReport(options, out, err), kExitSuccess);
    // The separator shows only where there is a fraction: 300 of 400 would be 75 %, and here 240
    // of 400 would be 60 %, both without a comma, while Bjorn's 188 of 250 gives 75,2 %.
    EXPECT_THAT(out.str(), HasSubstr("   1  [Wolf]Asgeir     3,4        1         1         0    1"
                                     "   500    400          300          80 %            60 %"));
    EXPECT_THAT(out.str(), HasSubstr("   2  Bjorn           -1,8        1         0         1    0"
                                     "   250    250          188         100 %          75,2 %"));
    // With a single log the count stands only at the end of the report, in the singular, and
    // standard error stays empty.
    EXPECT_THAT(out.str(), EndsWith("\n\n1 log read, 0 with warnings, 0 failed\n"));
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace skald::cli::test

namespace skald::cli::test {
namespace {

const std::string kClans = std::string(SKALD_FIXTURES) + "/core/clans";
// Both lines of the cycle are skipped, not just the one that closes it, which leaves a single
// alias applied.
const std::string kAliasLines =
    "  line 4: \"Ulf\" = \"Ulfr\" leads into a cycle of aliases; it is skipped\n"
    "  line 5: \"Ulfr\" = \"Ulf\" leads into a cycle of aliases; it is skipped\n"
    "  line 6: not \"Alias = Name\": no \"=\"; the line is skipped\n";

// The folder's own alias file applies: Asgeir is [Wolf]Asgeir, and the clan's battle with
// two of its members counts once.
TEST(StandingsByClan, CountsABattleOnceAndListsTheMembers) {
    const ReportRun run = RunReport({"--standings", "--by", "clan", kClans});
    EXPECT_EQ(run.status, kExitSuccess);
    // Wolf sums its two members: Asgeir's cost of 800 and Bjarki's 200 make 1000, and 500 + 100 of
    // victorious worth make 600, hence 60 %. Sigrid carries no clan tag and has no row here.
    EXPECT_EQ(run.out,
              "Clan   Battles  Attacker  Defender  Won  Cost  Worth  Vict. worth  Battle score  "
              "War Belt score  Members\n"
              "Wolf         2         1         1    2  1000    700          600          70 %  "
              "          60 %  [Wolf]Asgeir, [Wolf]Bjarki\n"
              "Raven        1         1         0    0   300    150            0          50 %  "
              "           0 %  [Raven]Hrok\n"
              "\n" +
                  kClans + "/skald-aliases.txt: 1 alias applied\n" + kAliasLines +
                  "\n2 logs read, 0 with warnings, 0 failed\n");
    // The alias warnings go to standard error as well, as file:line, besides the indented list in
    // the report.
    EXPECT_THAT(run.err, HasSubstr(kClans + "/skald-aliases.txt:4: \"Ulf\" = \"Ulfr\" leads"));

    const Json document =
        Json::parse(RunReport({"--standings", "--by", "clan", "--json", kClans}).out);
    EXPECT_EQ(document["clans"][0]["members"], Json::parse(R"(["[Wolf]Asgeir", "[Wolf]Bjarki"])"));
    EXPECT_EQ(document["clans"][0]["warBeltScore"], 60.0);
    EXPECT_EQ(document["aliases"]["count"], 1);
    EXPECT_EQ(document["aliases"]["warnings"][2]["line"], 6);
}

// An alias file given on the command line holds over the folder's; one that cannot be read
// ends the run.
TEST(StandingsAliases, TheFileGivenHoldsAndAMissingOneFails) {
    // A battle log serves as the alias file: nothing in it joins Asgeir to [Wolf]Asgeir, so he
    // keeps a row of his own, which the folder's file would have merged.
    const std::string none = std::string(SKALD_FIXTURES) + "/core/standings/internet_ford.log";
    const ReportRun apart =
        RunReport({"--standings", "--format", "csv", "--aliases", none, kClans});
    EXPECT_EQ(apart.status, kExitSuccess);
    EXPECT_THAT(apart.out, HasSubstr("\r\nAsgeir,25.746116583375226,8.207298168569771,"
                                     "1.1242220776659124,1,0,1,1,400,200,200,50,50\r\n"));

    const ReportRun missing = RunReport({"--standings", "--aliases", kClans + "/none.txt", kClans});
    EXPECT_EQ(missing.status, kExitFileFailure);
    // Standard output stays empty, unlike with a missing log, where the standings of the others
    // are still written.
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "skald-report: cannot read " + kClans + "/none.txt: No such file or directory\n");
    // Without --standings the same option is an argument error for a plain report.
    EXPECT_EQ(RunReport({"--aliases", "a.txt", kClans}).status, 2);
}

TEST(StandingsByUnit, SumsEachUnitTypeOfEachPlayerAndClan) {
    const ReportRun run = RunReport({"--standings", "--by", "unit", "--format", "csv", kClans});
    EXPECT_EQ(run.status, kExitSuccess);
    // The five outcome columns add up to the soldiers: for Sigrid 3 + 0 + 0 + 1 + 2 = 6. Players
    // come first, then the clans with the same figures summed over their members.
    EXPECT_EQ(run.out,
              "owner,name,unitType,units,soldiers,victorious,withdrew,routed,captured,dead,cost,"
              "worth,victoriousWorth,battleScore,warBeltScore\r\n"
              "player,Sigrid,Bondi Spearmen,2,6,3,0,0,1,2,600,300,300,50,50\r\n"
              "player,[Raven]Hrok,Raider Horse,1,2,0,0,2,0,0,300,150,0,50,0\r\n"
              "player,[Wolf]Asgeir,Huscarls,2,8,5,0,0,0,3,800,500,500,62.5,62.5\r\n"
              "player,[Wolf]Bjarki,Norse Bowmen,1,2,1,1,0,0,0,200,200,100,100,50\r\n"
              "clan,Raven,Raider Horse,1,2,0,0,2,0,0,300,150,0,50,0\r\n"
              "clan,Wolf,Huscarls,2,8,5,0,0,0,3,800,500,500,62.5,62.5\r\n"
              "clan,Wolf,Norse Bowmen,1,2,1,1,0,0,0,200,200,100,100,50\r\n");
    const ReportRun text = RunReport({"--standings", "--by", "unit", kClans});
    EXPECT_THAT(text.out, HasSubstr("\n\nClan   Unit          Units  Soldiers"));
}

// Every view of the standings in every format, read on one thread and on several: the same
// bytes.
TEST(StandingsInParallel, WriteTheSameBytesAsOneThread) {
    std::vector<std::string> paths;
    // Each round adds the two logs of the clans folder and the four of the standings folder, so 25
    // rounds give 150 logs, 25 of them the damaged one. The missing log added afterwards makes the
    // one failure.
    for (int round = 0; round < 25; ++round)
        for (const std::string& folder : {kClans, std::string(SKALD_FIXTURES) + "/core/standings"})
            for (std::string& log : BattleLogsInFolder(folder).paths)
                paths.push_back(std::move(log));
    paths.push_back(kClans + "/internet_lost.log");
    const AliasFile aliases = ReadAliasFile(AliasFileOf(kClans));
    auto written = [&](int threads) {
        // Each call starts from empty standings, so nothing carries over from one thread count to
        // the next.
        Standings standings(aliases.aliases);
        StandingsPoolSteps steps;
        steps.threads = threads;
        AddLogsInParallel(paths, standings, steps);
        std::ostringstream out;
        for (StandingsBy by : {StandingsBy::Player, StandingsBy::Clan, StandingsBy::Unit}) {
            // The report takes the alias file by pointer, so `aliases` has to outlive every call
            // of the lambda.
            const StandingsReportOf of{by, &aliases};
            WriteStandingsText(standings, ",", out, of);
            WriteStandingsCsv(standings, out, of);
            out << CompactJson(StandingsJson(standings, of));
        }
        return out.str();
    };
    const std::string one = written(1);
    // The counts prove that the reference run really read the logs; otherwise equal but empty
    // outputs would pass.
    EXPECT_NE(one.find("\n150 logs read, 25 with warnings, 1 failed\n"), std::string::npos);
    // Comparing inside EXPECT_TRUE keeps a failure to the thread count instead of printing two
    // very long texts.
    for (int threads : {2, 7, 16}) EXPECT_TRUE(written(threads) == one) << threads << " threads";
}

}  // namespace
}  // namespace skald::cli::test
