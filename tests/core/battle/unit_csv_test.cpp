// Units as CSV lines: RFC 4180 quoting, UTF-8 texts, the scores as plain numbers.
#include "battle/unit_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_players.h"

namespace skald::test {
namespace {

std::string UnitCsvLines(const std::string& file, const BattleRecords& records) {
    std::ostringstream lines;
    WriteUnitCsvLines(file, records, lines);
    return lines.str();
}

struct FieldCase {
    std::string text, field;
};

class CsvFieldQuoting : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldQuoting, QuotesOnlyWhatRfc4180Asks) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldQuoting,
                         testing::Values(FieldCase{"Asgeir", "Asgeir"}, FieldCase{"", ""},
                                         FieldCase{" spaced ", " spaced "},
                                         FieldCase{"Ulf, the Tall", "\"Ulf, the Tall\""},
                                         FieldCase{"Ulf \"Tall\"", "\"Ulf \"\"Tall\"\"\""},
                                         FieldCase{"a\r\nb", "\"a\r\nb\""},
                                         FieldCase{"a\nb", "\"a\nb\""},
                                         FieldCase{"\u00c6thelred", "\u00c6thelred"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CsvLine, JoinsWithCommasAndEndsInCrLf) {
    EXPECT_EQ(CsvLine({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(UnitCsvLines, OneLinePerUnitInUseOfEveryPlayerInUse) {
    BattleRecords records;
    records.summary.battleName = "Ford, \"the\" Avon";
    records.summary.date = "14/01/04";
    records.summary.time = "20:15:00";
    records.players =
        TalliedPlayers({{"\xC6thelred",  // Windows-1252
                         "Defender",
                         {{"Huscarls", 500, {{6, kVictorious}, {1, kWithdrew}, {3, kRouted}}},
                          {},
                          {"Levy", 0, {{1, kDead}, {1, kCaptured}}}}},
                        {"", "", {}},
                        {"Orm", "Neutral", {{"Scouts", 250, {{3, kVictorious}, {1, kRouted}}}}}});
    (*records.players)[0].units[0].kills = 4;

    EXPECT_EQ(UnitCsvLines("logs/internet_a.log", records),
              "logs/internet_a.log,\"Ford, \"\"the\"\" "
              "Avon\",14/01/04,2004-01-14,20:15:00,0,\u00c6thelred,"
              "Defender,0,Huscarls,10,0,0,0,4,6,1,3,0,0,500,400,300,80,60\r\n"
              "logs/internet_a.log,\"Ford, \"\"the\"\" "
              "Avon\",14/01/04,2004-01-14,20:15:00,0,\u00c6thelred,"
              "Defender,2,Levy,2,0,0,0,0,0,0,0,1,1,0,0,0,,\r\n"
              "logs/internet_a.log,\"Ford, \"\"the\"\" Avon\",14/01/04,2004-01-14,20:15:00,2,Orm,"
              "Neutral,0,Scouts,4,0,0,0,0,3,0,1,0,0,250,250,188,100,75.2\r\n");
}

TEST(UnitCsvHeader, NamesTheColumnsOfTheLines) {
    EXPECT_EQ(UnitCsvHeader(),
              "file,battleName,date,isoDate,time,playerSlot,playerName,stance,unitSlot,unitType,"
              "soldierCount,honour,armour,weapon,kills,victoriousCount,withdrewCount,routedCount,"
              "capturedCount,deadCount,cost,worth,victoriousWorth,battleScore,warBeltScore\r\n");
}

}  // namespace
}  // namespace skald::test
