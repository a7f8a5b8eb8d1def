// Battle logs as comma-separated values for a spreadsheet: one row per unit in use (slots 0
// to 15) of every player in use (slots 0 to 7), quoted as RFC 4180 wants, texts in UTF-8,
// lines ended by CR LF.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"

namespace skald {

// A field as RFC 4180 writes it: in double quotes, with its quotes doubled, when it holds a
// comma, a double quote, a CR or an LF; as it is otherwise.
std::string CsvField(std::string_view text);

// The fields joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// The header line: file, battleName, date, isoDate, time, playerSlot, playerName, stance, unitSlot,
// unitType, soldierCount, honour, armour, weapon, kills, victoriousCount, withdrewCount,
// routedCount, capturedCount, deadCount, cost, worth, victoriousWorth, battleScore,
// warBeltScore.
std::string UnitCsvHeader();

// The lines of one read log (`file` as given), written to `out` as they go: a long text of
// the log is not copied whole. isoDate is the log's date as YYYY-MM-DD (empty when the date is
// not dd/mm/yy, see IsoDate). Slots are numbered from 0, as in the records; the two scores are
// percentages with a point and one decimal at most, and empty for a unit that cost nothing.
void WriteUnitCsvLines(const std::string& file, const BattleRecords& records, std::ostream& out);

}  // namespace skald
