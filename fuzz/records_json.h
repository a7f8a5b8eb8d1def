// The JSON document skald-report --json writes for one log, built here straight from the
// core's records so that the fuzz target exercises the decoding and serialising of every
// text a hostile log can put into them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/army_table.h"
#include "core/battle_records.h"
#include "core/read_warnings.h"
#include "core/war_belt_report.h"

namespace skald::fuzz {

struct ReadDocument {
    const BattleRecords& records;
    const std::array<ArmyTable, kShownPlayers>& armyTables;
    const WarBeltReport& warBelt;
    const std::vector<ReadWarning>& warnings;
};

// Texts are decoded from Windows-1252; numbers stay JSON numbers. Unlike the tool's document,
// a player lists only its units 0 to unitsRead - 1, so that a run is not spent on the
// empty slots.
nlohmann::json RecordsJson(const ReadDocument& document);

}  // namespace skald::fuzz
