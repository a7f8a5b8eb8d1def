// What --json adds for the programs that read it: scores as texts with the point whatever
// the locale's separator, and beside them every score as the exact number behind its text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "json_report.h"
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

}  // namespace
}  // namespace skald::cli::test
