// The player half of a battle log: player blocks, unit blocks and soldier tables, read into
// the Players table after the header.
//
// Every reader here is total: any bytes give records and warnings, nothing is read past the
// end of the input and nothing is written outside the tables. What a reader had to read
// over or cut short is told in the warning list (see read_warnings.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "battle_records.h"
#include "core_host.h"
#include "line_cursor.h"
#include "read_warnings.h"

namespace skald {

inline constexpr std::string_view kPlayerNameKey = "Player Name::";
inline constexpr std::string_view kGeneralsRankKey = "General's Rank::";
inline constexpr std::string_view kUnitTypeKey = "Unit Type:";
inline constexpr std::string_view kSoldierKey = "Soldier";

// Reads the log in `bytes` into `records`: the header through ReadDataOverall up to and
// including the "Battle Terminated How?::" line, then every player block. The caller has
// cleared the players. Shows the busy pointer and repaints through `host` while it reads.
void ReadLogfile(std::string_view bytes, BattleRecords& records, CoreHost& host,
                 ReadWarnings* warnings);

// The two halves of ReadLogfile, for a caller that drives the lines itself. ReadHeaderLines
// reads lines up to and including the "Battle Terminated How?::" line, applying each to
// `summary` when given; false (with a warning) when the log ends first.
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

// Cuts the next column of a soldier row. `previous` and `position` are 1-based and kept by
// the caller between calls, both 1 at the start of a row; the k-th call returns column k,
// with the tab that ended the column before in front of it.
std::string_view NextSoldierField(std::string_view regel, std::size_t& previous,
                                  std::size_t& position);

}  // namespace skald
