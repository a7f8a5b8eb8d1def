// skald-report as a whole: the text and JSON of a log against hand-written expected files,
// several logs in one run, exit statuses, the decimal separator and --unit-prod.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "json_report.h"
#include "read/unit_prod_table.h"
#include "report_command.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kDuel = Fixture("internet_duel.log");
const std::string kSecond = Fixture("internet_second.log");
const std::string kMissing = Fixture("no_such_battle.log");
const std::string kUnitProd = Fixture("VIKINGS_UNIT_PROD.txt");

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // std::getline drops the line ends and gives no extra line for the last one: "a\nb\n" and
    // "a\nb" both give two lines. A test that cares about the final line end has to check it
    // itself.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TextReport, MatchesTheExpectedFileAndWarnsOnStandardError) {
    const ReportRun run = RunReport({kDuel});
    EXPECT_EQ(run.status, kExitSuccess);
    // Both streams are compared whole, so a warning that slipped into the report, or a report line
    // on standard error, fails here.
    EXPECT_EQ(run.out, Golden("internet_duel.txt"));
    EXPECT_EQ(run.err,
              kDuel + ":57: the value of \"Kills This Battle:\" is not a number; 0 is taken\n");
}

TEST(JsonReport, MatchesTheExpectedFileOnOneLine) {
    const ReportRun run = RunReport({"--json", kDuel});
    EXPECT_EQ(run.status, kExitSuccess);
    // The expected file is parsed and dumped again, so its own indentation and line breaks do not
    // matter to the comparison.
    const Json expected = Json::parse(Golden("internet_duel.json"));
    ASSERT_EQ(Lines(run.out).size(), 1u);
    // Field by field first, for a readable difference; then the exact compact line.
    EXPECT_EQ(Json::parse(run.out).dump(1), expected.dump(1));
    // Lines cannot tell whether the document ends in a line end, so it is asked for here.
    EXPECT_EQ(run.out, expected.dump() + "\n");
    EXPECT_THAT(run.err, HasSubstr(":57: "));
}

// The summary is never reset by the core; each log must still start from empty records.
TEST(SeveralLogs, EachIsReportedAsIfItWereReadAlone) {
    const ReportRun texts = RunReport({kDuel, kSecond});
    EXPECT_EQ(texts.status, kExitSuccess);
    // Text reports follow each other directly, without the empty line that the forum formats put
    // between theirs.
    EXPECT_EQ(texts.out, RunReport({kDuel}).out + RunReport({kSecond}).out);

    const ReportRun json = RunReport({"--json", kDuel, kSecond});
    const std::vector<std::string> documents = Lines(json.out);
    ASSERT_EQ(documents.size(), 2u);
    // Lines took the line end away, so it is put back before the comparison with a run of the
    // second log alone.
    EXPECT_EQ(documents[1] + "\n", RunReport({"--json", kSecond}).out);
    const Json first = Json::parse(documents[0]);
    const Json second = Json::parse(documents[1]);
    // The first log needs a real season here; otherwise an empty one in the second would not show
    // that nothing was carried over.
    EXPECT_EQ(first["summary"]["season"], "Winter");
    // Keys the second log lacks do not carry the first log's values.
    EXPECT_EQ(second["summary"]["season"], "");
    // `second` is const, so looking up a key does not add it. What the log lacks must therefore
    // stand in the document as "" or 0 and may not simply be left out.
    EXPECT_EQ(second["summary"]["host"], "");
    EXPECT_EQ(second["summary"]["attackersFlorins"], 0);
    EXPECT_EQ(second["summary"]["unitSize"], 0);
    // The second player has a record even where the log gives no name for one.
    EXPECT_EQ(second["players"][1]["name"], "");
    EXPECT_EQ(second["warnings"], Json::array());
}

// A thread keeps one report from log to log: logs of sixteen units, of a few and of one
// player in turn, each reported in every mode as it is alone.
TEST(SeveralLogs, EachIsReportedAsAloneOnOneThreadInEveryMode) {
    // The duel and the log of sixteen each come twice, the second time after other logs, so rows
    // or values left from a larger log would show in a smaller one that follows it.
    const std::vector<std::string> logs = {Fixture("internet_sixteen.log"),
                                           kDuel,
                                           Fixture("internet_names.log"),
                                           kSecond,
                                           Fixture("internet_sixteen.log"),
                                           Fixture("internet_every_field.log"),
                                           kDuel};
    // The empty mode stands for the default text report. Code below must test for it before
    // calling back(), which is undefined on an empty vector.
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{}, {"--json"}, {"--format", "csv"}, {"--format", "bbcode"}}) {
        std::vector<std::string> all = mode;
        // With one job all seven logs pass through the same thread, and so through the report it
        // keeps.
        all.insert(all.end(), {"--jobs", "1"});
        all.insert(all.end(), logs.begin(), logs.end());
        std::string alone;
        for (std::size_t i = 0; i < logs.size(); ++i) {
            std::vector<std::string> one = mode;
            one.push_back(logs[i]);
            // For CSV, the first log keeps its header line and the six after it lose theirs:
            // everything up to and including the first line end is erased, which leaves the rows
            // alone.
            std::string out = RunReport(one).out;
            // One header line of the CSV, one empty line between two forum reports.
            if (i > 0 && !mode.empty() && mode.back() == "csv") out.erase(0, out.find('\n') + 1);
            // Added before each report but the first, so no empty line follows the last one.
            if (i > 0 && !mode.empty() && mode.back() == "bbcode") alone += '\n';
            alone += out;
        }
        // EXPECT_TRUE names just the mode when it fails, where EXPECT_EQ would print both long
        // texts.
        EXPECT_TRUE(RunReport(all).out == alone) << (mode.empty() ? "text" : mode.back());
    }
}

TEST(ExitStatus, UnreadableLogIsToldAndTheOthersAreStillReported) {
    // The missing log stands in the middle, so the run has to go on past a failure to reach the
    // second log.
    const ReportRun run = RunReport({kDuel, kMissing, kSecond});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_EQ(run.out, RunReport({kDuel}).out + RunReport({kSecond}).out);
    EXPECT_THAT(run.err, HasSubstr("skald-report: cannot read " + kMissing +
                                   ": No such file or directory\n"));

    const ReportRun json = RunReport({"--json", kMissing, kSecond});
    EXPECT_EQ(json.status, kExitFileFailure);
    // The failed log gets no document of its own, not even an empty one, so lines of the output do
    // not match up with the arguments by position.
    EXPECT_EQ(json.out, RunReport({"--json", kSecond}).out);
}

struct ArgumentsCase {
    // Becomes the test's name, with an underscore for whatever is not a letter or digit, so no two
    // cases may come out alike.
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;  // expected to be contained in standard output ("" : nothing written)
    std::string err;  // expected to be contained in standard error ("" : nothing written)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ArgumentsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << c.what;
}

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, GiveTheirExitStatusAndOutput) {
    const ArgumentsCase& c = GetParam();
    const ReportRun run = RunReport(c.args);
    EXPECT_EQ(run.status, c.status);
    // Every text contains the empty string, so HasSubstr("") would pass whatever was written. An
    // empty expectation is therefore compared exactly.
    if (c.out.empty())
        EXPECT_EQ(run.out, "");
    else
        EXPECT_THAT(run.out, HasSubstr(c.out));
    if (c.err.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_THAT(run.err, HasSubstr(c.err));
}

const std::string kUsage = "Usage: skald-report [--json] [--width N] [--verbose] LOG|FOLDER...\n";

// What a bad argument writes: one line in the tool's own words, then where help is.
std::string Bad(const std::string& reason) {
    // Holds both lines, so a case built with it checks the whole message and its order, while a
    // case that gives a bare fragment checks only that part.
    return "skald-report: " + reason + "\nTry 'skald-report --help'.\n";
}

// The widths try both ends of the range: 10000 is taken, 0 and 10001 are refused. In "--width
// before an option" the flag --json must not be swallowed as the number. After "--" the name
// -x.log is a log, so it fails with status 1 as a missing file and not with 2 as an unknown
// option. Help asked for beside a log still gives status 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    ::testing::Values(
        ArgumentsCase{"version", {"--version"}, 0, "skald-report 0.3\n", ""},
        ArgumentsCase{"help", {"--help"}, 0, kUsage, ""},
        ArgumentsCase{"help with a log", {kDuel, "-h"}, 0, kUsage, ""},
        ArgumentsCase{"nothing", {}, 2, "", Bad("no battle log given")},
        ArgumentsCase{"only --json", {"--json"}, 2, "", Bad("no battle log given")},
        ArgumentsCase{
            "unknown option", {"--colour", kDuel}, 2, "", Bad("unknown option '--colour'")},
        ArgumentsCase{"unknown short option", {"-x", kDuel}, 2, "", Bad("unknown option '-x'")},
        ArgumentsCase{
            "a flag with a value", {"--json=yes", kDuel}, 2, "", Bad("--json takes no value")},
        ArgumentsCase{
            "--unit-prod without file", {"--unit-prod"}, 2, "", Bad("--unit-prod needs a file")},
        ArgumentsCase{"--unit-prod twice",
                      {"--unit-prod", kUnitProd, "--unit-prod=" + kUnitProd},
                      2,
                      "",
                      Bad("--unit-prod names one file only")},
        ArgumentsCase{"--unit-prod with a log",
                      {"--unit-prod", kUnitProd, kDuel},
                      2,
                      "",
                      Bad("--unit-prod takes neither --json, --format, --width, --standings nor "
                          "battle logs")},
        ArgumentsCase{"--unit-prod with --json",
                      {"--json", "--unit-prod", kUnitProd},
                      2,
                      "",
                      "--unit-prod takes neither"},
        ArgumentsCase{"--width without number",
                      {kDuel, "--width"},
                      2,
                      "",
                      Bad("--width needs a number of columns")},
        ArgumentsCase{"--width before an option",
                      {"--width", "--json", kDuel},
                      2,
                      "",
                      Bad("--width needs a number of columns")},
        ArgumentsCase{"--width not a number",
                      {"--width=12x", kDuel},
                      2,
                      "",
                      Bad("--width: '12x' is not a number of columns from 1 to 10000")},
        ArgumentsCase{
            "--width 0", {"--width", "0", kDuel}, 2, "", "'0' is not a number of columns"},
        ArgumentsCase{"--width widest",
                      {"--width", "10000", kDuel},
                      0,
                      "Unit Name",
                      "internet_duel.log:57: "},
        ArgumentsCase{"--width too wide", {"--width", "10001", kDuel}, 2, "", "'10001' is not"},
        ArgumentsCase{"a folder",
                      {"--format", "csv", SKALD_CLI_FIXTURES},
                      0,
                      std::string(SKALD_CLI_FIXTURES) + "/internet_sixteen.log,",
                      "skald-report: 5 logs read, 1 with warnings, 0 failed\n"},
        ArgumentsCase{"a log named like an option",
                      {"--", "-x.log"},
                      1,
                      "",
                      "cannot read -x.log: No such file or directory"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in names: "--width 0" becomes
        // "__width_0". The cast keeps a negative char away from std::isalnum, for which it is
        // undefined.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The outputs for people; JSON keeps the point (json_report_test.cpp).
TEST(DecimalSeparator, ReachesTheArmyTablesAndTheWarBeltReport) {
    // The options are filled in directly and handed to ReportCommand, since the separator is set
    // here as a field and not through an argument.
    for (const ReportMode mode : {ReportMode::Text, ReportMode::BBCode, ReportMode::Markdown}) {
        ReportOptions options;
        options.mode = mode;
        options.logs = {kDuel};
        options.decimalSeparator = ",";
        std::ostringstream out, err;
        EXPECT_EQ(ReportCommand(options, out, err).Run(), kExitSuccess);
        EXPECT_THAT(out.str(), HasSubstr("75,2 %"));
        EXPECT_THAT(out.str(), HasSubstr("86,7 %"));
        EXPECT_THAT(out.str(), HasSubstr("Clan War Belt Total Score        : 65,1 %"));
        // Finding "75,2 %" does not rule out a second place that still writes 75.2 %, so the point
        // is looked for as well.
        EXPECT_THAT(out.str(), Not(HasSubstr(".2 %")));
    }
}

TEST(UnitProd, WritesTheStoredRowsAsAJsonArray) {
    const ReportRun run = RunReport({"--unit-prod", kUnitProd});
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.err, "");
    // The columns keep the order of the table: column10 follows column9, where sorting the keys as
    // text would put it right after column1. Numbers are written without quotes, and the negative
    // -20 keeps its sign.
    EXPECT_EQ(run.out,
              "[{\"column1\":\"Húskarl\",\"column2\":\"Heavy Infantry\",\"column3\":900,"
              "\"column4\":60,\"column5\":2,\"column6\":3,\"column7\":2,\"column8\":4,"
              "\"column9\":8,\"column10\":\"Viking\",\"column11\":\"Dane axe\"},"
              "{\"column1\":\"Kerns\",\"column2\":\"Skirmishers\",\"column3\":150,"
              "\"column4\":-20,\"column5\":0,\"column6\":0,\"column7\":1,\"column8\":7,"
              "\"column9\":3,\"column10\":\"Irish\",\"column11\":\"Javelin\"}]\n");
}

TEST(UnitProd, MissingFileGivesTheMissingFileMessageAndStatus1) {
    const std::string missing = Fixture("no_such_table.txt");
    const ReportRun run = RunReport({"--unit-prod", missing});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_EQ(run.out, "");
    // A missing table has its own message after the file's name, unlike a missing log, which is
    // told as "cannot read" with the system's reason.
    EXPECT_EQ(run.err,
              "skald-report: " + missing + ": " + std::string(kUnitProdMissingMessage) + "\n");
}

TEST(UnitProd, UnreadableFileIsToldWithStatus1) {
    // A folder exists but is no table, so the reason given must be this one and not the message
    // for a missing file.
    const ReportRun run = RunReport({"--unit-prod", SKALD_CLI_FIXTURES});
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("It is a folder"));
}

}  // namespace
}  // namespace skald::cli::test
