// What --json adds for the programs that read it: scores as texts with the point whatever
// the locale's separator, and beside them every score as the exact number behind its text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "json_report.h"
#include "read/text_rules.h"
#include "report_command.h"
#include "run_report.h"

namespace skald::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kDuel = Fixture("internet_duel.log");

// skald-report as it runs in a locale whose decimal separator is a comma.
std::string ReportWithComma(ReportMode mode) {
    ReportOptions options;
    options.mode = mode;
    options.logs = {kDuel};
    options.decimalSeparator = ",";
    std::ostringstream out, err;
    ReportCommand(options, out, err).Run();
    return out.str();
}

TEST(JsonReport, WritesScoresWithThePointWhateverTheLocale) {
    EXPECT_THAT(ReportWithComma(ReportMode::Text), HasSubstr(","));
    const std::string json = ReportWithComma(ReportMode::Json);
    EXPECT_EQ(json, RunReport({"--json", kDuel}).out);  // the tests run under LC_ALL=C
    const Json document = Json::parse(json);
    for (const auto& table : document["armyTables"])
        for (const auto& row : table)
            for (const auto& cell : row) EXPECT_THAT(cell.get<std::string>(), Not(HasSubstr(",")));
    EXPECT_THAT(document["clipboard"].get<std::string>(), HasSubstr("."));
    EXPECT_THAT(document["clipboard"].get<std::string>(), Not(HasSubstr(",")));
}

// The text a number member stands beside: empty for null, else the percentage as PercentText
// writes it.
std::string Shown(const Json& number) {
    return number.is_null() ? std::string() : PercentText(number.get<double>(), ".");
}

// Every log the project holds: each score cell and each score line of the War Belt list has
// its exact number beside it, which rounds to the text; every other cell and line has null.
TEST(JsonReport, HoldsEveryScoreAsTheNumberItsTextRounds) {
    std::vector<std::string> logs;
    for (const char* folder : {SKALD_DEMO, SKALD_FIXTURES})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".log")
                logs.push_back(entry.path().string());
    int scores = 0;
    for (const std::string& log : logs) {
        SCOPED_TRACE(log);
        const Json document = Json::parse(RunReport({"--json", log}).out);
        const Json& tables = document["armyTables"];
        const Json& numbers = document["armyTableScores"];
        ASSERT_EQ(numbers.size(), tables.size());
        for (std::size_t t = 0; t < tables.size(); ++t) {
            for (const auto& [row, key] : {std::pair{13, "battleScore"}, {14, "warBeltScore"}}) {
                const Json& cells = tables[t][row];
                ASSERT_EQ(numbers[t][key].size(), cells.size());
                EXPECT_TRUE(numbers[t][key][0].is_null());  // the caption
                for (std::size_t c = 1; c < cells.size(); ++c) {
                    EXPECT_EQ(Shown(numbers[t][key][c]), cells[c].get<std::string>());
                    scores += !cells[c].get<std::string>().empty();
                }
            }
        }
        const Json& lines = document["warBeltList"];
        const Json& lineNumbers = document["warBeltScores"];
        ASSERT_EQ(lineNumbers.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = lines[i];
            const bool scoreLine = line.ends_with(" %");
            ASSERT_EQ(lineNumbers[i].is_null(), !scoreLine) << line;
            if (scoreLine) {
                EXPECT_TRUE(line.ends_with(": " + Shown(lineNumbers[i]))) << line;
            }
        }
    }
    EXPECT_GT(scores, 100);  // the logs hold scores to check
}

}  // namespace
}  // namespace skald::cli::test
