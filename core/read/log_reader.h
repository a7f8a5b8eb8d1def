// The player half of a battle log: player blocks, unit blocks and soldier tables, read into
// the Players table after the header.
//
// Every reader here is total: any bytes give records and warnings, nothing is read past the
// end of the input and nothing is written outside the tables. What a reader had to read
// over or cut short is told in the warning list (see read_warnings.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "read/battle_records.h"
#include "read/line_cursor.h"
#include "read/read_warnings.h"

namespace skald {

inline constexpr std::string_view kPlayerNameKey = "Player Name::";
inline constexpr std::string_view kGeneralsRankKey = "General's Rank::";
inline constexpr std::string_view kUnitTypeKey = "Unit Type:";
inline constexpr std::string_view kSoldierKey = "Soldier";

// The two halves of ReadLogfile (the header, then the player blocks), for a caller that drives
// the lines itself: the one-scan read of battle_log.h. ReadHeaderLines reads lines up to and
// including the "Battle Terminated How?::" line, applying each to `summary` when given; false
// (with a warning) when the log ends first.
bool ReadHeaderLines(LineCursor& log, BattleSummary* summary, ReadWarnings* warnings);
// Reads every player block from the lines that follow the header.
void ReadPlayerSection(LineCursor& log, Players& players, ReadWarnings* warnings);

// Applies the player keys to one key line of a player block.
void ReadDataPlayer(std::string_view regel, PlayerRecord& player, ReadWarnings* warnings = nullptr,
                    int lineNumber = 0);

// Applies the unit keys to one key line of a unit block.
void ReadDataUnit(std::string_view regel, UnitRecord& unit, ReadWarnings* warnings = nullptr,
                  int lineNumber = 0);

// Called with the "Soldier" line in `regel`: reads the soldier rows that follow from `log`
// into `unit` (rows from slot 1, at most 120; none stored when `unit` is null) and finishes
// the unit: soldierCount, and honour, armour and weapon of the first row. On return `regel`
// holds the short line that ended the table (or the last line read, at the end of the log).
void ReadDataSoldier(std::string_view& regel, LineCursor& log, UnitRecord* unit,
                     ReadWarnings* warnings = nullptr);

}  // namespace skald
