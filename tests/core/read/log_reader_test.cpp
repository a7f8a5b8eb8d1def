/*
 * The tests climb from one soldier row, through single key lines, to whole logs. A row is cut into
 * columns by position, and ReadDataSoldier pulls such rows from a LineCursor until a line too
 * short to be one ends the table. The player and unit key tests pass one line to a new record and
 * compare its listed fields with an untouched record. The whole-log tests run
 * reference::ReadLogfile through ReadLog, which keeps the records, the warnings and the calls made
 * on the host together. The odd logs are built so that each gives one warning on a line that can
 * be worked out from its layout.
 */
#include "read/log_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "read/text_rules.h"
#include "recording_host.h"
#include "reference_read.h"
#include "test_logs.h"

namespace skald {
namespace {

using test::Describe;
using test::kHeaderEnd;
using test::Log;
using test::SoldierRow;

// ---------------------------------------------------------------------------------------
// Cutting soldier rows

TEST(NextSoldierField, EachCallReturnsTheNextColumnWithTheTabBeforeIt) {
    // Positions count from 1, so the tabs stand at 2, 5 and 6 and the row has 7 characters.
    const std::string_view row = "a\tbb\t\tc";
    // Both start at 1 and are updated by each call. A search begins one past the current position:
    // the first finds the tab at 2 and returns what lies before it, the second starts at 3, finds
    // the tab at 5 and returns positions 2 to 4, which is why the tab comes along.
    std::size_t previous = 1, position = 1;
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "a");
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "\tbb");
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "\t");
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "\tc");
    // With no tab left, the position goes to one past the last character, here 8, and the column
    // runs to the end of the row.
    EXPECT_EQ(position, row.size() + 1);
    // Past the end every call gives an empty column.
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "");
    // A position well beyond the end must be harmless too. The status is taken from four
    // characters past a tab, so on a short row such a jump leads outside the text.
    position += 4;
    EXPECT_EQ(reference::NextSoldierField(row, previous, position), "");
}

// A soldier row and the record it must give. The expected record is built by Soldier() below,
// whose arguments follow the order of the columns.
struct RowCase {
    const char* name;
    std::string row;
    SoldierRecord expected;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class SoldierRowColumns : public testing::TestWithParam<RowCase> {};

// Columns 3, 5, 7, 9, 11 and 13 are stored, and the status runs from four characters past the tab
// after column 13 to the next tab or the end. In "13\tabcDEAD" the three letters after the tab are
// passed over and "DEAD" remains. Numbers drop their blanks and round ties to even: " 1 2 " gives
// 12, 2.5 gives 2 and 3.5 gives 4. Two characters are enough for a line to count as a row.
TEST_P(SoldierRowColumns, StoresColumnsThreeToThirteenAndTheStatus) {
    const RowCase& c = GetParam();
    // Passed in and out: it holds the table's heading on entry and the line that ended the table
    // on return.
    std::string_view regel = "Soldier";
    // The empty second line ends the table. The text is kept in a named string because the cursor
    // reads through a view of it and must not outlive it.
    const std::string bytes = Log({c.row, ""});
    LineCursor log(bytes);
    UnitRecord unit;
    ReadWarnings warnings;
    ReadDataSoldier(regel, log, &unit, &warnings);

    EXPECT_EQ(regel, "");  // the short line that ended the table
    // Rows are stored from slot 1, so the first row is soldiers[1]. The ASSERT keeps the checks
    // below from judging a slot that was not filled.
    ASSERT_EQ(unit.soldierCount, 1);
    const SoldierRecord& s = unit.soldiers[1];
    EXPECT_EQ(s.honour, c.expected.honour);
    EXPECT_EQ(s.column5, c.expected.column5);
    EXPECT_EQ(s.armour, c.expected.armour);
    EXPECT_EQ(s.weapon, c.expected.weapon);
    EXPECT_EQ(s.column11, c.expected.column11);
    EXPECT_EQ(s.column13, c.expected.column13);
    EXPECT_EQ(s.status, c.expected.status);
    // A row with too few columns is not worth a warning: what is missing stays 0 or empty.
    EXPECT_TRUE(warnings.items.empty()) << Describe(warnings);
}

// Arguments are in column order, so a row whose columns hold their own numbers is expected as
// Soldier(3, 5, 7, 9, 11, 13, ...), and a shift by one column shows at once as 4, 6, 8 and so on.
SoldierRecord Soldier(int16_t honour, int16_t column5, int16_t armour, int16_t weapon,
                      int16_t column11, int16_t column13, std::string status) {
    SoldierRecord s;
    s.honour = honour;
    s.column5 = column5;
    s.armour = armour;
    s.weapon = weapon;
    s.column11 = column11;
    s.column13 = column13;
    s.status = std::move(status);
    return s;
}

// clang-format off
const RowCase kRowCases[] = {
    {"SeventeenColumns",
     "1\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tROUTED",
     Soldier(3, 5, 7, 9, 11, 13, "ROUTED")},
    {"StatusFollowedByTabAndText",
     "1\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tROUTED\tfled north",
     Soldier(3, 5, 7, 9, 11, 13, "ROUTED")},
    {"StatusNotTrimmed",
     "1\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\t DEAD  ",
     Soldier(3, 5, 7, 9, 11, 13, " DEAD  ")},
    {"StatusStartsFourPastTheTab",
     "1\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\tabcDEAD",
     Soldier(3, 5, 7, 9, 11, 13, "DEAD")},
    {"NumbersWithBlanksAndFractions",
     "1\tUlf\t 1 2 \t4\t2.5\t6\t3.5\t8\t-1\t10\t11\t12\t13\t\t\t\tDEAD",
     Soldier(12, 2, 4, -1, 11, 13, "DEAD")},
    {"FewerThanThirteenColumns",
     "1\tUlf\t3\t4\t5",
     Soldier(3, 5, 0, 0, 0, 0, "")},
    {"ExactlyThirteenColumns",
     "1\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13",
     Soldier(3, 5, 7, 9, 11, 13, "")},
    // Column 1 empty: the first search starts at position 2 and passes over the leading tab,
    // so columns 1 and 2 come back as one and every later column comes one later.
    {"EmptyFirstColumnShiftsByOne",
     "\tUlf\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t\t\t\tROUTED",
     Soldier(4, 6, 8, 10, 12, 14, "ROUTED")},
    // Positions beyond 16 bits are cut like any other.
    {"LongRow",
     "1\t" + std::string(40000, 'n') + "\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tCAPTURED",
     Soldier(3, 5, 7, 9, 11, 13, "CAPTURED")},
    {"TwoCharacters",
     "x\t",
     Soldier(0, 0, 0, 0, 0, 0, "")},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, SoldierRowColumns, testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadDataSoldier, TheUnitTakesHonourArmourAndWeaponOfItsFirstRow) {
    std::string_view regel = "Soldier";
    // The first three rows differ in honour, armour and weapon, so values taken from a later row
    // would show. The row after "x" must not be counted.
    const std::string bytes = Log({SoldierRow(2, 1, 0, "VICTORIOUS"), SoldierRow(5, 4, 3, "DEAD"),
                                   SoldierRow(6, 6, 6, "DEAD"), "x", SoldierRow(9, 9, 9, "DEAD")});
    LineCursor log(bytes);
    UnitRecord unit;
    // The warnings list may be left out.
    ReadDataSoldier(regel, log, &unit);
    EXPECT_EQ(regel, "x");  // a one-character line ends the table too
    EXPECT_EQ(unit.soldierCount, 3);
    EXPECT_EQ(unit.honour, 2);
    EXPECT_EQ(unit.armour, 1);
    EXPECT_EQ(unit.weapon, 0);
    EXPECT_EQ(unit.soldiers[3].honour, 6);
    EXPECT_TRUE(unit.soldiers[0].status.empty());        // slot 0 stays empty
    // The cursor has consumed the line that ended the table and stands right behind it. A reader
    // that looked one line further would lose the next line of the log.
    EXPECT_EQ(log.Next(), SoldierRow(9, 9, 9, "DEAD"));  // nothing read beyond the table
}

// ---------------------------------------------------------------------------------------
// Player and unit keys

// A field of a record read back as text, so that one table can name any field.
template <typename Record>
struct FieldOf {
    const char* name;
    // The function hides the type of the member, so text, 16-bit and 32-bit fields fit in one
    // list.
    std::function<std::string(const Record&)> get;
};

// Checks that the named field holds the expected text and that the other listed fields equal those
// of a new record. An empty field name matches no entry, so then the whole list must be unchanged.
// A field missing from the list is not checked, so a new member has to be added there.
template <typename Record>
void ExpectOnlyField(const Record& record, const std::vector<FieldOf<Record>>& fields,
                     std::string_view field, std::string_view expected) {
    // One untouched record for each record type, built on first use and shared by later calls. It
    // is const because each case compares against it.
    static const auto fresh = std::make_unique<Record>();
    for (const FieldOf<Record>& f : fields) {
        // The right side is a string_view, so this compares the characters and not the pointers.
        if (f.name == field) {
            EXPECT_EQ(f.get(record), expected) << f.name;
        } else {
            EXPECT_EQ(f.get(record), f.get(*fresh)) << f.name << " was changed";
        }
    }
}

// The member pointer is captured by value, as the function outlives this call inside the list.
template <typename Record>
FieldOf<Record> Text(const char* name, std::string Record::*member) {
    return {name, [member](const Record& r) { return r.*member; }};
}

// Int is deduced from the member, so one helper serves both number widths. NumberText gives the
// same form that the tables use.
template <typename Record, typename Int>
FieldOf<Record> Number(const char* name, Int Record::*member) {
    return {name, [member](const Record& r) { return NumberText(r.*member); }};
}

using P = PlayerRecord;
// The name is listed although ReadDataPlayer does not fill it: a "Player Name::" line passed to
// that function must leave the whole record alone.
const std::vector<FieldOf<P>> kPlayerFields = {
    Text("playerType", &P::playerType),
    Text("stance", &P::stance),
    Number("florinsAllocated", &P::florinsAllocated),
    Number("florinsSpent", &P::florinsSpent),
    Number("numberOfUnits", &P::numberOfUnits),
    Number("totalTroopCount", &P::totalTroopCount),
    Number("totalMenKilled", &P::totalMenKilled),
    Number("totalMenCaptured", &P::totalMenCaptured),
    Number("totalMenRouted", &P::totalMenRouted),
    Number("totalEnemyKilled", &P::totalEnemyKilled),
    Number("totalEnemyCaptured", &P::totalEnemyCaptured),
    Text("name", &P::name),
};

using U = UnitRecord;
const std::vector<FieldOf<U>> kUnitFields = {
    Text("unitType", &U::unitType),
    Text("isGeneral", &U::isGeneral),
    Number("kills", &U::kills),
    Number("losses", &U::losses),
    Number("initialCost", &U::initialCost),
};

// Shared by the player and unit tests. The field is given by its name in kPlayerFields or
// kUnitFields.
struct KeyCase {
    const char* name;
    std::string_view line;
    std::string_view field;  // empty: the line matches no key
    std::string_view expected;
    bool warns = false;  // not a number, or held at the field's limit
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// A failed ASSERT leaves only this helper, not the calling test. That is enough to keep items[0]
// from being read when the list is empty.
void ExpectWarnings(const ReadWarnings& warnings, bool warns, int line) {
    if (warns) {
        ASSERT_EQ(warnings.items.size(), 1u) << Describe(warnings);
        EXPECT_EQ(warnings.items[0].line, line);
    } else {
        EXPECT_TRUE(warnings.items.empty()) << Describe(warnings);
    }
}

class PlayerKeys : public testing::TestWithParam<KeyCase> {};

// Player numbers are read leniently. "5 900" gives 5900, "17 men" gives 17 and "none" gives 0, all
// without a warning; only a value beyond the field's limit warns, as 40000 does when held at
// 32767. Text values are trimmed, with or without a blank after the colons.
TEST_P(PlayerKeys, ReadDataPlayerFillsOneField) {
    const KeyCase& c = GetParam();
    auto player = std::make_unique<PlayerRecord>();
    ReadWarnings warnings;
    // 12 is an arbitrary line number that must come back in the warning.
    ReadDataPlayer(c.line, *player, &warnings, 12);
    ExpectOnlyField(*player, kPlayerFields, c.field, c.expected);
    ExpectWarnings(warnings, c.warns, 12);
}

// clang-format off
const KeyCase kPlayerKeyCases[] = {
    {"PlayerTypeBlanks",    "Player Type::  Human  ",           "playerType", "Human"},
    {"PlayerType",          "Player Type::Human ",            "playerType", "Human"},
    {"Stance",              "Stance::Attacker ",              "stance", "Attacker"},
    {"FlorinsAllocated",    "Florins Allocated::6000",          "florinsAllocated", "6000"},
    {"FlorinsAllocatedHeld", "Florins Allocated:: 3000000000",  "florinsAllocated", "2147483647", true},
    {"FlorinsSpentBlanks",  "Florins Spent:: 5 900",            "florinsSpent", "5900"},
    {"NumberOfUnits",       "Number of Units::16",             "numberOfUnits", "16"},
    {"TotalTroopCountHeld", "Total Troop Count:: 40000",        "totalTroopCount", "32767", true},
    {"TotalMenKilledTie",   "Total Men Killed::3.5",           "totalMenKilled", "4"},
    {"TotalMenCapturedWord", "Total Men Captured:: none",       "totalMenCaptured", "0"},
    {"TotalMenRouted",      "Total Men Routed::17 men",         "totalMenRouted", "17"},
    {"TotalEnemyKilled",    "Total Enemy Killed::-2",          "totalEnemyKilled", "-2"},
    {"TotalEnemyCaptured",  "Total Enemy Captured::1e1",       "totalEnemyCaptured", "10"},
    {"GeneralsRank",        "General's Rank:: 3",               "", ""},
    {"LowerCase",           "stance:: Attacker",                "", ""},
    {"NameIsNoKeyLine",     "Player Name:: Ulf",                "", ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, PlayerKeys, testing::ValuesIn(kPlayerKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UnitKeys : public testing::TestWithParam<KeyCase> {};

// Unit keys end in one colon and their numbers are read strictly. Blanks and tabs around a number
// are accepted, but "4 men", "1 2" and an empty value give 0 with a warning, where the player keys
// would take what they can. Fractions and exponents still count: 2.5 gives 2 and 2.5e2 gives 250.
// The cost key is matched in the spelling "Inital", and a line with "Initial" matches nothing.
TEST_P(UnitKeys, ReadDataUnitFillsOneField) {
    const KeyCase& c = GetParam();
    auto unit = std::make_unique<UnitRecord>();
    ReadWarnings warnings;
    ReadDataUnit(c.line, *unit, &warnings, 30);
    ExpectOnlyField(*unit, kUnitFields, c.field, c.expected);
    ExpectWarnings(warnings, c.warns, 30);
}

// clang-format off
const KeyCase kUnitKeyCases[] = {
    {"UnitType",            "Unit Type:  Huscarls ",            "unitType", "Huscarls"},
    {"UnitTypeNoBlank",     "Unit Type:Huscarls",               "unitType", "Huscarls"},
    {"IsGeneral",           "Is General:Yes ",                 "isGeneral", "Yes"},
    {"Kills",               "Kills This Battle:42",            "kills", "42"},
    {"KillsBlanksAround",   "Kills This Battle: \t 4 \t",       "kills", "4"},
    {"KillsTextAfter",      "Kills This Battle: 4 men",         "kills", "0", true},
    {"KillsWord",           "Kills This Battle: many",          "kills", "0", true},
    {"LossesTieToEven",     "Losses This Battle:2.5",          "losses", "2"},
    {"LossesInnerBlank",    "Losses This Battle: 1 2",          "losses", "0", true},
    {"LossesEmpty",         "Losses This Battle:",              "losses", "0", true},
    {"InitialCost",         "Inital Cost of Unit:500",          "initialCost", "500"},
    {"InitialCostExponent", "Inital Cost of Unit: 2.5e2",       "initialCost", "250"},
    {"InitialCostHeld",     "Inital Cost of Unit: 40000",       "initialCost", "32767", true},
    {"InitialCostNegHeld",  "Inital Cost of Unit: -1e6",        "initialCost", "-32768", true},
    {"CorrectSpelling",     "Initial Cost of Unit: 500",        "", ""},
    {"LowerCase",           "unit type: Huscarls",              "", ""},
    {"PlayerKey",           "Stance:: Attacker",                "", ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, UnitKeys, testing::ValuesIn(kUnitKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Whole logs

std::vector<std::string> WellFormedLog() {
    // Two players, the first with two units and the second with one. A player block runs from its
    // name to the "General's Rank" line, and a unit block from "Unit Type" through its "Soldier"
    // table to the empty line. Tests count on these numbers, so a change here has to be carried
    // into both ReadsPlayersUnitsAndSoldiersOfAWellFormedLog and LineEnds.
    return {
        "Battle Type:: Multiplayer",
        "Season:: Winter",
        std::string(kHeaderEnd),
        "",
        "Player Name:: Ragnhild",
        "Player Type:: Human",
        "Stance:: Attacker",
        "Florins Allocated:: 6000",
        "Total Troop Count:: 3",
        "General's Rank:: 3",
        "Unit summary of the player",  // lines between blocks are skipped
        "1\t2\t3",
        "Unit Type: Huscarls",
        "Is General: Yes",
        "Kills This Battle: 4",
        "Losses This Battle: 1",
        "Inital Cost of Unit: 500",
        "Soldier",
        SoldierRow(2, 1, 0, "VICTORIOUS"),
        SoldierRow(5, 4, 3, "DEAD"),
        "",
        "Season:: Summer",  // a header key after the header: not applied by this reader
        "Unit Type: Archers",
        "Inital Cost of Unit: 200",
        "Soldier",
        SoldierRow(1, 0, 2, "ROUTED"),
        "",
        "Player Name:: Eirik",
        "Stance:: Defender",
        "General's Rank:: 1",
        "Unit Type: Thegns",
        "Soldier",
        SoldierRow(3, 3, 3, "WITHDREW"),
        "",
    };
}

// All that one read leaves behind. It is handed around by unique_ptr, so references into the
// records stay good for as long as the test holds the pointer.
struct Read {
    BattleRecords records;
    ReadWarnings warnings;
    test::RecordingHost host;
};

// Runs a whole read on new records and a new host, so nothing carries over from one log to the
// next.
std::unique_ptr<Read> ReadLog(const std::string& bytes) {
    auto read = std::make_unique<Read>();
    reference::ReadLogfile(bytes, read->records, read->host, &read->warnings);
    return read;
}

TEST(ReadLogfile, ReadsPlayersUnitsAndSoldiersOfAWellFormedLog) {
    const auto read = ReadLog(Log(WellFormedLog()));
    const Players& players = *read->records.players;
    EXPECT_TRUE(read->warnings.items.empty()) << Describe(read->warnings);
    // The header values of these two keys are not trimmed, hence the leading blank.
    EXPECT_EQ(read->records.summary.battleType, " Multiplayer");
    // Still the value from the header: the "Season:: Summer" line between the two units has not
    // replaced it.
    EXPECT_EQ(read->records.summary.season, " Winter");
    EXPECT_EQ(read->records.summary.terminatedHow, "Rout");

    const PlayerRecord& ragnhild = players[0];
    EXPECT_EQ(ragnhild.name, "Ragnhild");
    EXPECT_EQ(ragnhild.playerType, "Human");
    EXPECT_EQ(ragnhild.stance, "Attacker");
    EXPECT_EQ(ragnhild.florinsAllocated, 6000);
    EXPECT_EQ(ragnhild.totalTroopCount, 3);
    EXPECT_EQ(ragnhild.unitsRead, 2);
    const UnitRecord& huscarls = ragnhild.units[0];
    EXPECT_EQ(huscarls.unitType, "Huscarls");
    EXPECT_EQ(huscarls.isGeneral, "Yes");
    EXPECT_EQ(huscarls.kills, 4);
    EXPECT_EQ(huscarls.losses, 1);
    EXPECT_EQ(huscarls.initialCost, 500);
    EXPECT_EQ(huscarls.soldierCount, 2);
    // From the first row (2, 1, 0), not the second (5, 4, 3).
    EXPECT_EQ(huscarls.honour, 2);
    EXPECT_EQ(huscarls.armour, 1);
    EXPECT_EQ(huscarls.weapon, 0);
    EXPECT_EQ(huscarls.soldiers[2].status, "DEAD");
    EXPECT_EQ(ragnhild.units[1].unitType, "Archers");
    EXPECT_EQ(ragnhild.units[1].soldierCount, 1);
    // The slot after the last unit read must not look used, or code that walks the units until a
    // free slot would run on.
    EXPECT_FALSE(ragnhild.units[2].InUse());

    EXPECT_EQ(players[1].name, "Eirik");
    EXPECT_EQ(players[1].stance, "Defender");
    EXPECT_EQ(players[1].unitsRead, 1);
    EXPECT_EQ(players[1].units[0].soldiers[1].status, "WITHDREW");
    for (int p = 2; p < kPlayerSlots; ++p) EXPECT_FALSE(players[p].InUse()) << "slot " << p;

    // The busy pointer shows (with a repaint) before the read and goes when it ends.
    const std::vector<std::string> calls = {"BeginBusy", "Repaint", "Repaint", "EndBusy"};
    // The order counts as well as the calls: the whole list is compared.
    EXPECT_EQ(read->host.calls, calls);
}

// The order of the two steps matters, and the second case tells them apart. Cutting first leaves
// one blank, 100 letters and nine blanks, which trim to the letters alone. Trimming first would
// bring a "C" inside the limit.
TEST(ReadLogfile, PlayerNameIsCutAtOneHundredTenCharactersThenTrimmed) {
    const std::string as(100, 'A');
    struct Case {
        std::string value;  // from position 14, the blank after the key included
        std::string name;
    };
    // In the first case the leading blank, 100 letters and three blanks use 104 of the 110
    // characters, so six of the ten "B" are left. The leading blank counts towards the limit
    // though it is trimmed afterwards.
    const Case cases[] = {
        {" " + as + "   BBBBBBBBBB", as + "   BBBBBB"},
        {" " + as + std::string(9, ' ') + "CCC", as},  // the cut falls among the blanks
        {"  Ulf the Tall  ", "Ulf the Tall"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The rank line closes the player block. No unit is needed for the name to be stored.
        const auto read =
            ReadLog(Log({kHeaderEnd, "Player Name::" + c.value, "General's Rank:: 1"}));
        EXPECT_EQ((*read->records.players)[0].name, c.name) << "value: \"" << c.value << "\"";
    }
}

class LineEnds : public testing::TestWithParam<const char*> {};

// The log is the same each time and only the terminator differs. The checks pick values that end
// their line, where a stray terminator character would show, and values from blocks that follow an
// empty line.
TEST_P(LineEnds, GiveTheSameRecords) {
    const auto read = ReadLog(Log(WellFormedLog(), GetParam()));
    const Players& players = *read->records.players;
    EXPECT_TRUE(read->warnings.items.empty()) << Describe(read->warnings);
    EXPECT_EQ(read->records.summary.terminatedHow, "Rout");
    EXPECT_EQ(players[0].name, "Ragnhild");
    EXPECT_EQ(players[0].units[0].soldierCount, 2);
    EXPECT_EQ(players[0].units[0].soldiers[1].status, "VICTORIOUS");
    EXPECT_EQ(players[0].units[1].unitType, "Archers");
    EXPECT_EQ(players[1].units[0].soldiers[1].status, "WITHDREW");
}

INSTANTIATE_TEST_SUITE_P(Terminators, LineEnds, testing::Values("\r\n", "\r", "\n"),
                         [](const auto& info) {
                             // Copied to a std::string so that == below compares characters; on
                             // the bare pointers it would compare addresses.
                             const std::string eol = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // terminators are spelled out.
                             return eol == "\r\n" ? "CrLf" : eol == "\r" ? "LoneCr" : "LoneLf";
                         });

// ---------------------------------------------------------------------------------------
// Logs the tables cannot hold, logs cut short, values that are no numbers: each gives its
// records and exactly one warning, on the line it is about.

struct OddLogCase {
    std::string name;
    std::vector<std::string> lines;
    int warningLine;
    // Holds the expectations on the records that are special to this case. The warning itself is
    // checked in the same way for all cases by the test below.
    std::function<void(const BattleRecords&)> check;
};

void PrintTo(const OddLogCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the head by value and returns the extended copy, so kPlayer can start many logs without
// being changed.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<std::string> kPlayer = {std::string(kHeaderEnd), "Player Name:: Ulf",
                                          "General's Rank:: 1"};  // lines 1 to 3

std::vector<OddLogCase> OddLogCases() {
    std::vector<OddLogCase> cases;

    cases.push_back(
        {"EmptyLog", {}, 1, [](const BattleRecords& r) { EXPECT_FALSE((*r.players)[0].InUse()); }});
    cases.push_back(
        {"EndsInHeader", {"Map Name:: Fjord", "Season:: Winter"}, 2, [](const BattleRecords& r) {
             EXPECT_EQ(r.summary.season, " Winter");
             EXPECT_FALSE((*r.players)[0].InUse());
         }});
    // The name is stored when its line is read, without waiting for the rest of the player block.
    cases.push_back({"EndsAtPlayerName",
                     {std::string(kHeaderEnd), "Player Name:: Ulf"},
                     2,
                     [](const BattleRecords& r) { EXPECT_EQ((*r.players)[0].name, "Ulf"); }});
    // The closing rank line never comes, yet the keys read so far are kept.
    cases.push_back({"EndsInPlayerKeys",
                     {std::string(kHeaderEnd), "Player Name:: Ulf", "Stance:: Attacker"},
                     3,
                     [](const BattleRecords& r) {
                         EXPECT_EQ((*r.players)[0].name, "Ulf");
                         EXPECT_EQ((*r.players)[0].stance, "Attacker");
                     }});
    cases.push_back({"EndsInUnitKeys",
                     With(kPlayer, {"Unit Type: Huscarls", "Inital Cost of Unit: 300"}), 5,
                     [](const BattleRecords& r) {
                         const PlayerRecord& p = (*r.players)[0];
                         EXPECT_EQ(p.unitsRead, 1);
                         EXPECT_EQ(p.units[0].unitType, "Huscarls");  // stays in use
                         EXPECT_EQ(p.units[0].initialCost, 300);
                         EXPECT_EQ(p.units[0].soldierCount, 0);
                     }});
    cases.push_back({"EndsAtSoldierLine", With(kPlayer, {"Unit Type: Huscarls", "Soldier"}), 5,
                     [](const BattleRecords& r) {
                         EXPECT_EQ((*r.players)[0].units[0].unitType, "Huscarls");
                         EXPECT_EQ((*r.players)[0].units[0].soldierCount, 0);
                     }});
    cases.push_back({"EndsInSoldierTable",
                     With(kPlayer, {"Unit Type: Huscarls", "Soldier", SoldierRow(2, 1, 0, "DEAD"),
                                    SoldierRow(4, 4, 4, "ROUTED")}),
                     7, [](const BattleRecords& r) {
                         const UnitRecord& u = (*r.players)[0].units[0];
                         EXPECT_EQ(u.soldierCount, 2);  // finished as usual
                         EXPECT_EQ(u.honour, 2);
                         EXPECT_EQ(u.armour, 1);
                         EXPECT_EQ(u.soldiers[2].status, "ROUTED");
                     }});

    {  // ten player blocks: the tenth, with its unit, is skipped
        std::vector<std::string> lines = {std::string(kHeaderEnd)};
        for (int p = 1; p <= 10; ++p) {
            lines.push_back("Player Name:: P" + std::to_string(p));  // line 2p
            lines.push_back("General's Rank:: 1");
        }
        // This unit belongs to the skipped tenth player. It must neither land with the ninth, the
        // last one stored, nor raise a second warning.
        lines = With(lines, {"Unit Type: Ghosts", "Soldier", SoldierRow(1, 1, 1, "DEAD"), ""});
        cases.push_back({"TenPlayers", lines, 20, [](const BattleRecords& r) {
                             const Players& players = *r.players;
                             EXPECT_EQ(players[8].name, "P9");
                             EXPECT_EQ(players[8].unitsRead, 0);
                             EXPECT_FALSE(players[8].units[0].InUse());
                         }});
    }
    {  // eighteen unit blocks: the eighteenth is skipped
        std::vector<std::string> lines = kPlayer;
        for (int u = 1; u <= 18; ++u)  // unit u starts at line 4u
            lines = With(lines, {"Unit Type: U" + std::to_string(u), "Soldier",
                                 SoldierRow(u, 1, 1, "DEAD"), ""});
        // A further player shows that reading goes on after the skipped unit.
        lines.push_back("Player Name:: Eirik");
        lines.push_back("General's Rank:: 1");
        cases.push_back({"EighteenUnits", lines, 72, [](const BattleRecords& r) {
                             const Players& players = *r.players;
                             EXPECT_EQ(players[0].unitsRead, 17);
                             EXPECT_EQ(players[0].units[16].unitType, "U17");
                             // 17 and not 18: the skipped unit has not overwritten the last slot.
                             EXPECT_EQ(players[0].units[16].honour, 17);
                             EXPECT_EQ(players[1].name, "Eirik");
                             // The skipped unit must not turn up as the first unit of the next
                             // player either.
                             EXPECT_FALSE(players[1].units[0].InUse());
                         }});
    }
    {  // 123 soldier rows: the last three are skipped with one warning at the first of
       // them, and the next unit is read as usual
        std::vector<std::string> lines = With(kPlayer, {"Unit Type: Huscarls", "Soldier"});
        for (int row = 1; row <= 123; ++row)  // row k at line 5 + k
            lines.push_back(SoldierRow(row <= 120 ? 1 : 9, 0, 0, row <= 120 ? "DEAD" : "ROUTED"));
        lines = With(lines, {"", "Unit Type: Archers", "Soldier", SoldierRow(3, 3, 3, "DEAD"), ""});
        cases.push_back({"OneHundredTwentyThreeRows", lines, 126, [](const BattleRecords& r) {
                             const PlayerRecord& p = (*r.players)[0];
                             // Rows fill slots 1 to 120, and the skipped rows are not counted.
                             EXPECT_EQ(p.units[0].soldierCount, 120);
                             EXPECT_EQ(p.units[0].soldiers[120].honour, 1);
                             EXPECT_EQ(p.units[0].soldiers[120].status, "DEAD");
                             EXPECT_EQ(p.units[1].unitType, "Archers");
                             EXPECT_EQ(p.units[1].soldierCount, 1);
                         }});
    }
    // The stray unit is skipped whole, with its keys and its table, and warned about once at its
    // first line. Ulf's own unit must still go to his first slot and be his only one.
    cases.push_back(
        {"UnitBeforeAnyPlayer",
         {std::string(kHeaderEnd), "Unit Type: Strays", "Inital Cost of Unit: 100", "Soldier",
          SoldierRow(7, 7, 7, "DEAD"), "", "Player Name:: Ulf", "General's Rank:: 1",
          "Unit Type: Huscarls", "Soldier", SoldierRow(2, 2, 2, "DEAD"), ""},
         2,
         [](const BattleRecords& r) {
             const PlayerRecord& p = (*r.players)[0];
             EXPECT_EQ(p.unitsRead, 1);
             EXPECT_EQ(p.units[0].unitType, "Huscarls");
             EXPECT_EQ(p.units[0].soldierCount, 1);
             EXPECT_EQ(p.units[0].honour, 2);
         }});
    cases.push_back(
        {"StrictNumberFails",
         With(kPlayer, {"Unit Type: Huscarls", "Kills This Battle: many",
                        "Inital Cost of Unit: 500", "Soldier", SoldierRow(1, 1, 1, "DEAD"), ""}),
         5, [](const BattleRecords& r) {
             EXPECT_EQ((*r.players)[0].units[0].kills, 0);
             EXPECT_EQ((*r.players)[0].units[0].initialCost, 500);
         }});
    cases.push_back(
        {"HeldPlayerNumber",
         {std::string(kHeaderEnd), "Player Name:: Ulf", "Total Men Killed:: 99999",
          "General's Rank:: 1"},
         3,
         [](const BattleRecords& r) { EXPECT_EQ((*r.players)[0].totalMenKilled, 32767); }});
    cases.push_back({"HeldSoldierColumn",
                     With(kPlayer, {"Unit Type: Huscarls", "Soldier", SoldierRow(1, 1, 1, "DEAD"),
                                    SoldierRow(-70000, 1, 1, "DEAD"), ""}),
                     7, [](const BattleRecords& r) {
                         EXPECT_EQ((*r.players)[0].units[0].soldiers[2].honour, -32768);
                     }});
    return cases;
}

class OddLogs : public testing::TestWithParam<OddLogCase> {};

TEST_P(OddLogs, KeepWhatWasReadAndWarnOnce) {
    const OddLogCase& c = GetParam();
    const auto read = ReadLog(Log(c.lines));
    // Exactly one: a second warning for the same trouble fails the test just as a missing one
    // does. ASSERT also guards the two reads of items[0] below.
    ASSERT_EQ(read->warnings.items.size(), 1u) << Describe(read->warnings);
    EXPECT_EQ(read->warnings.items[0].line, c.warningLine) << Describe(read->warnings);
    EXPECT_FALSE(read->warnings.items[0].message.empty());
    c.check(read->records);
    EXPECT_EQ(read->host.busy, 0);  // the busy pointer goes however the read ends
}

// The case names become part of the test names, so they have to be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Logs, OddLogs, testing::ValuesIn(OddLogCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skald
