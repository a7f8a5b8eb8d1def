/*
 * Each case feeds one header line to ReadDataOverall with a new BattleSummary and reads the fields
 * of kAllFields back as text. The field named by the case must hold the expected text, and the
 * others in the list must still hold their defaults, so a key that matches too much is caught as
 * well as one that stores the wrong value. Field hides whether a member is text or a number, which
 * lets one table hold both kinds. Two further tests call the function several times on one
 * summary, to show what a later line does to a value already stored.
 */
#include "read/log_header.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "read/text_rules.h"
#include "test_logs.h"

namespace skald {
namespace {

// One field of the summary, read back as text so that one table can hold every key.
struct Field {
    const char* name;
    // Just one of the three member pointers is set, and Of() relies on that: it tries them in this
    // order and takes the 16-bit one without a check. The test also takes a null text pointer to
    // mean a number.
    std::string BattleSummary::*text = nullptr;
    int32_t BattleSummary::*number32 = nullptr;
    int16_t BattleSummary::*number16 = nullptr;

    std::string Of(const BattleSummary& s) const {
        if (text) return s.*text;
        if (number32) return NumberText(s.*number32);
        return NumberText(s.*number16);
    }
};

using S = BattleSummary;
// clang-format off
const Field kBattleType{"battleType", &S::battleType};
// One character after the key is skipped whatever it is, then at most eight are taken.
// "Date::12/07/03" has no blank there, so its first digit is the one skipped and "2/07/03"
// remains.
const Field kDate{"date", &S::date};
const Field kTime{"time", &S::time};
// One character is skipped here too, but the rest is kept to the end of the line: "XRagnhild "
// gives "Ragnhild " with its blank.
const Field kHost{"host", &S::host};
const Field kAttackers{"attackers", &S::attackers};
// Trimming takes blanks and leaves tabs: "\tWolves\t " loses only its last character.
const Field kDefenders{"defenders", &S::defenders};
const Field kVictoryFor{"victoryFor", &S::victoryFor};
const Field kGameTime{"gameTime", &S::gameTime};
const Field kMapName{"mapName", &S::mapName};
const Field kBattleName{"battleName", &S::battleName};
// The nullptr fills the text slot so that the next pointer lands in number32. Blanks inside the
// number are dropped and the fraction is rounded: " 1 200.5" is read as 1200.5 and stored as 1200.
const Field kAttackersFlorins{"attackersFlorins", nullptr, &S::attackersFlorins};
const Field kDefendersFlorins{"defendersFlorins", nullptr, &S::defendersFlorins};
// Nothing is skipped or trimmed for this key, so the blank after the colons is part of the value.
const Field kSeason{"season", &S::season};
const Field kDifficulty{"difficulty", &S::difficulty};
const Field kTimeLimit{"timeLimit", &S::timeLimit};
const Field kGameStyle{"gameStyle", &S::gameStyle};
// Two nullptrs, for the text and 32-bit slots. A tie goes to the even number, so 2.5 gives 2, and
// 40000 is held at 32767.
const Field kUnitSize{"unitSize", nullptr, nullptr, &S::unitSize};
const Field kLimitedAmmo{"limitedAmmo", &S::limitedAmmo};
const Field kFatigue{"fatigue", &S::fatigue};
const Field kMorale{"morale", &S::morale};
const Field kRestrictedCamera{"restrictedCamera", &S::restrictedCamera};
const Field kTerminatedHow{"terminatedHow", &S::terminatedHow};
// clang-format on

const std::vector<const Field*> kAllFields = {
    &kBattleType,
    &kDate,
    &kTime,
    &kHost,
    &kAttackers,
    &kDefenders,
    &kVictoryFor,
    &kGameTime,
    &kMapName,
    &kBattleName,
    &kAttackersFlorins,
    &kDefendersFlorins,
    &kSeason,
    &kDifficulty,
    &kTimeLimit,
    &kGameStyle,
    &kUnitSize,
    &kLimitedAmmo,
    &kFatigue,
    &kMorale,
    &kRestrictedCamera,
    &kTerminatedHow,
};

// One input line with the single field it may change and the text that field must then hold.
struct HeaderCase {
    const char* name;
    std::string_view line;
    const Field* field;  // null: the line matches no key
    std::string_view expected;
    bool held = false;  // a number held at its field's limit, with a warning
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// in place of the raw bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadDataOverallKeys : public testing::TestWithParam<HeaderCase> {};

TEST_P(ReadDataOverallKeys, StoresTheValueInItsFieldOnly) {
    const HeaderCase& c = GetParam();
    BattleSummary summary;
    ReadWarnings warnings;
    // 7 is an arbitrary line number. It only has to come back in the warning, which shows that the
    // caller's number is passed on.
    ReadDataOverall(c.line, summary, &warnings, 7);
    for (const Field* f : kAllFields) {
        const bool numeric = f->text == nullptr;
        // What a field of a new summary reads back as. A case with a null field expects this of
        // every field in the list.
        const std::string untouched = numeric ? "0" : "";
        if (f == c.field) {
            EXPECT_EQ(f->Of(summary), c.expected) << f->name;
        } else {
            EXPECT_EQ(f->Of(summary), untouched) << f->name << " was changed";
        }
    }
    if (c.held) {
        // ASSERT stops the test here when the count is wrong, so items[0] below is not read from
        // an empty list.
        ASSERT_EQ(warnings.items.size(), 1u) << test::Describe(warnings);
        EXPECT_EQ(warnings.items[0].line, 7);
    } else {
        EXPECT_TRUE(warnings.items.empty()) << test::Describe(warnings);
    }
}

// clang-format off
const HeaderCase kHeaderCases[] = {
    {"BattleTypeUntrimmed",    "Battle Type::  Siege ",          &kBattleType, "  Siege "},
    {"Date",                   "Date:: 12/07/03",                &kDate, "12/07/03"},
    {"DateWithoutBlank",       "Date::12/07/03",                 &kDate, "2/07/03"},
    {"DateTakesEight",         "Date:: 12/07/03 22:00",          &kDate, "12/07/03"},
    {"DateShortLine",          "Date:: 12/0",                    &kDate, "12/0"},
    {"DateNothingAfterKey",    "Date::",                         &kDate, ""},
    {"Time",                   "Time:: 22:00:15xyz",             &kTime, "22:00:15"},
    {"TimeShortLine",          "Time:: 9:5",                     &kTime, "9:5"},
    {"HostSkipsOneCharacter",  "Host::XRagnhild ",               &kHost, "Ragnhild "},
    {"AttackersTrimmed",       "Attackers::Ravens  of Hedeby  ", &kAttackers, "Ravens  of Hedeby"},
    {"AttackersBlanksAround",  "Attackers::   Ravens  ",         &kAttackers, "Ravens"},
    {"DefendersTabsStay",      "Defenders::\tWolves\t ",        &kDefenders, "\tWolves\t"},
    {"VictoryFor",             "Victory for::Attackers ",      &kVictoryFor, "Attackers"},
    {"GameTime",               "Game Time::00:42:10 ",          &kGameTime, "00:42:10"},
    {"MapName",                "Map Name:: Fjord Crossing ",     &kMapName, "Fjord Crossing"},
    {"MapNameSkipsOne",        "Map Name::XFjord",               &kMapName, "Fjord"},
    {"MapNameEmpty",           "Map Name::",                     &kMapName, ""},
    {"BattleName",             "Battle Name::Spring Raid ",    &kBattleName, "Spring Raid"},
    {"AttackersFlorins",       "Attackers' Florins::12000",     &kAttackersFlorins, "12000"},
    {"AttackersFlorinsWord",   "Attackers' Florins:: plenty",    &kAttackersFlorins, "0"},
    {"AttackersFlorinsBlanks", "Attackers' Florins:: 1 200.5",   &kAttackersFlorins, "1200"},
    {"AttackersFlorinsHeld",   "Attackers' Florins:: 99999999999", &kAttackersFlorins, "2147483647", true},
    {"DefendersFlorins",       "Defenders' Florins::-300",       &kDefendersFlorins, "-300"},
    {"DefendersFlorinsHeld",   "Defenders' Florins:: -3e9",      &kDefendersFlorins, "-2147483648", true},
    {"SeasonUntrimmed",        "Season:: Winter",                &kSeason, " Winter"},
    {"DifficultyUntrimmed",    "Difficulty:: Hard ",             &kDifficulty, " Hard "},
    {"TimeLimitIsNotTime",     "Time Limit::60 minutes ",      &kTimeLimit, "60 minutes"},
    {"GameStyle",              "Game Style::Open ",            &kGameStyle, "Open"},
    {"UnitSize",               "Unit Size::120",                &kUnitSize, "120"},
    {"UnitSizeTieToEven",      "Unit Size:: 2.5",                &kUnitSize, "2"},
    {"UnitSizeHeld",           "Unit Size:: 40000",              &kUnitSize, "32767", true},
    {"LimitedAmmo",            "Limited Ammo::Yes ",            &kLimitedAmmo, "Yes"},
    {"Fatigue",                "Fatigue::On ",                  &kFatigue, "On"},
    {"Morale",                 "Morale::Off ",                  &kMorale, "Off"},
    {"RestrictedCamera",       "Restricted Camera::On ",        &kRestrictedCamera, "On"},
    {"TerminatedHow",          "Battle Terminated How?::Victory by rout ", &kTerminatedHow, "Victory by rout"},
    {"LowerCaseKey",           "date:: 12/07/03",                nullptr, ""},
    {"LowerCaseSeason",        "season:: Winter",                nullptr, ""},
    {"OneColonShort",          "Season: Winter",                 nullptr, ""},
    {"BlankBeforeKey",         " Morale:: Off",                  nullptr, ""},
    {"KeyCutShort",            "Battle Terminated How?:",        nullptr, ""},
    {"SoldierRow",             "1\tUlf\t2\t0",                   nullptr, ""},
    {"EmptyLine",              "",                               nullptr, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, ReadDataOverallKeys, testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines of one key are separated by another key, so the test also shows that storing one field
// leaves the others as they were. Calling without a warnings list or line number is allowed.
TEST(ReadDataOverall, TheLastOccurrenceWins) {
    BattleSummary summary;
    ReadDataOverall("Season:: Winter", summary);
    ReadDataOverall("Map Name:: Fjord", summary);
    ReadDataOverall("Season:: Summer", summary);
    ReadDataOverall("Unit Size:: 60", summary);
    ReadDataOverall("Unit Size:: 80", summary);
    EXPECT_EQ(summary.season, " Summer");
    EXPECT_EQ(summary.mapName, "Fjord");
    EXPECT_EQ(summary.unitSize, 80);
}

// "Host: Eirik" lacks the second colon and "host:: Eirik" has the wrong case. Neither may clear or
// replace the name stored by the first line.
TEST(ReadDataOverall, ALineWithNoKeyKeepsWhatWasThere) {
    BattleSummary summary;
    ReadDataOverall("Host:: Ragnhild", summary);
    ReadDataOverall("Host: Eirik", summary);
    ReadDataOverall("host:: Eirik", summary);
    EXPECT_EQ(summary.host, "Ragnhild");
}

}  // namespace
}  // namespace skald
