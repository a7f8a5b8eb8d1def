// Every member of --json against the field it names, on a log whose every field holds a value
// of its own: a member written from a neighbouring field cannot pass.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <variant>

#include "run_report.h"

namespace skald::cli::test {
namespace {

using Value = std::variant<int, const char*>;

// One row of the table: where a value sits in the document and what it must be. The pointer is a
// JSON Pointer, whose array indexes count from 0, so "/players/0/units/0/kills" is the first unit
// of the first player. Only what has a row is compared, so a member newly added to the output goes
// unnoticed until it gets a row of its own.
struct Member {
    const char* pointer;
    // The type of the literal in a row picks the alternative, and with it the JSON type asked for:
    // 41 asks for a number, "Expert" for a string.
    Value expected;
};

// Written by hand from internet_every_field.log.
// clang-format off
const Member kMembers[] = {
    {"/summary/battleType", "Custom Battle"}, {"/summary/date", "05/07/03"},
    {"/summary/time", "22:10:45"},            {"/summary/host", "HostH"},
    {"/summary/attackers", "AttA"},           {"/summary/defenders", "DefD"},
    {"/summary/victoryFor", "Defenders"},     {"/summary/gameTime", "1:02:03"},
    {"/summary/mapName", "MapM"},             {"/summary/battleName", "NameN"},
    {"/summary/attackersFlorins", 7001},      {"/summary/defendersFlorins", 7002},
    {"/summary/season", "Autumn"},            {"/summary/difficulty", "Expert"},
    {"/summary/timeLimit", "45 Minutes"},     {"/summary/gameStyle", "Arcade"},
    {"/summary/unitSize", 41},                {"/summary/limitedAmmo", "AmmoNo"},
    {"/summary/fatigue", "FatOff"},           {"/summary/morale", "MorOn"},
    {"/summary/restrictedCamera", "CamOff"},  {"/summary/terminatedHow", "Time ran out"},

    {"/players/0/name", "Ketil"},             {"/players/0/playerType", "AI"},
    {"/players/0/stance", "Defender"},        {"/players/0/florinsAllocated", 3001},
    {"/players/0/florinsSpent", 3002},        {"/players/0/worthTotal", 267},
    {"/players/0/victoriousWorthTotal", 107}, {"/players/0/costTotal", 400},
    {"/players/0/numberOfUnits", 3},          {"/players/0/unitsRead", 1},
    {"/players/0/totalTroopCount", 11},       {"/players/0/totalMenKilled", 12},
    {"/players/0/totalMenCaptured", 13},      {"/players/0/totalMenRouted", 14},
    {"/players/0/totalEnemyKilled", 15},      {"/players/0/totalEnemyCaptured", 16},

    // 15 soldiers: 1 dead, 2 captured, 3 withdrew, 4 victorious, 5 routed. Survivors
    // 4 + 3 + 5/2 = 9.5 round to 10: 10/15 x 400 = 266.7; victorious 4/15 x 400 = 106.7.
    {"/players/0/units/0/isGeneral", "No"},   {"/players/0/units/0/honour", 31},
    {"/players/0/units/0/unitType", "Bowmen"}, {"/players/0/units/0/kills", 21},
    {"/players/0/units/0/losses", 22},        {"/players/0/units/0/deadCount", 1},
    {"/players/0/units/0/capturedCount", 2},  {"/players/0/units/0/victoriousCount", 4},
    {"/players/0/units/0/withdrewCount", 3},  {"/players/0/units/0/routedCount", 5},
    {"/players/0/units/0/friendlyKills", 0},  {"/players/0/units/0/cost", 400},
    {"/players/0/units/0/worth", 267},        {"/players/0/units/0/victoriousWorth", 107},
    {"/players/0/units/0/soldierCount", 15},  {"/players/0/units/0/armour", 32},
    {"/players/0/units/0/weapon", 33},        {"/players/0/units/0/initialCost", 400},

    {"/players/0/units/0/soldiers/0/honour", 31},   {"/players/0/units/0/soldiers/0/column5", 35},
    {"/players/0/units/0/soldiers/0/column11", 36}, {"/players/0/units/0/soldiers/0/column13", 37},
    {"/players/0/units/0/soldiers/0/status", "DEAD"},
    {"/players/0/units/0/soldiers/0/armour", 32},   {"/players/0/units/0/soldiers/0/weapon", 33},
    {"/players/0/units/0/soldiers/1/honour", 102},  {"/players/0/units/0/soldiers/1/column5", 202},
    {"/players/0/units/0/soldiers/1/column11", 502}, {"/players/0/units/0/soldiers/1/column13", 602},
    {"/players/0/units/0/soldiers/1/status", "CAPTURED"},
    {"/players/0/units/0/soldiers/1/armour", 302},  {"/players/0/units/0/soldiers/1/weapon", 402},
};
// clang-format on

TEST(JsonMembers, EachHoldsTheFieldItNames) {
    const ReportRun run = RunReport({"--json", Fixture("internet_every_field.log")});
    // An assertion that ends the test, with the tool's own message: after a failed run the output
    // need not be JSON, and parsing it would only throw and hide the cause.
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    // The log has to be read without a single warning, so that the values compared below come from
    // a log the reader found nothing to remark on.
    EXPECT_EQ(document.at("warnings").size(), 0u);
    for (const Member& m : kMembers) {
        // All rows share the same two comparisons, so the trace adds the pointer to a failure;
        // without it the message would not tell which member is wrong.
        SCOPED_TRACE(m.pointer);
        // at() throws for a path that does not exist, which fails the test at the first missing
        // member. Rows after it are then not compared, unlike after a wrong value, where the loop
        // goes on.
        const nlohmann::json& member = document.at(nlohmann::json::json_pointer(m.pointer));
        // get_if gives null when the row holds text. A JSON string never equals a number, so a
        // count written as "41" instead of 41 fails.
        if (const int* number = std::get_if<int>(&m.expected))
            EXPECT_EQ(member, *number);
        else
            EXPECT_EQ(member, std::get<const char*>(m.expected));
    }
    // The table goes into soldiers 0 and 1 only; this checks that the others are written too, 1 +
    // 2 + 3 + 4 + 5 = 15 over the five fates. Soldier 0 repeats the unit's honour, armour and
    // weapon (31, 32, 33), so it is soldier 1, with 102, 302 and 402, that shows they are taken
    // from the soldier.
    EXPECT_EQ(document.at(nlohmann::json::json_pointer("/players/0/units/0/soldiers")).size(), 15u);
    // A second player without a name must still be present, with an empty string: were the entry
    // or its name left out, at() would throw.
    EXPECT_EQ(document.at(nlohmann::json::json_pointer("/players/1/name")), "");
}

}  // namespace
}  // namespace skald::cli::test
