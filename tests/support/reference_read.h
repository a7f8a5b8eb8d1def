// The reading of a battle log exactly as its steps are written, call after call: the
// reference that the tests and the fuzz target hold the program's own reading against. The
// program never runs this. It reads a log in one scan of its lines (battle_log.h) and cuts
// soldier rows from the tabs noted while splitting them (log_reader.h); where those fast
// paths and this reference disagree, the fast path is wrong. A change here changes no
// behaviour of the tool, only what the tests expect of it.
#pragma once

#include <cstddef>
#include <string_view>

#include "battle/core_host.h"
#include "read/battle_records.h"
#include "read/read_warnings.h"

namespace skald::reference {

// ReadLogfile: the header through ReadDataOverall up to and including the "Battle Terminated
// How?::" line, then every player block, into `records`. The caller has cleared the players.
// Shows the busy pointer and repaints through `host` while it reads.
void ReadLogfile(std::string_view bytes, BattleRecords& records, CoreHost& host,
                 ReadWarnings* warnings);

// A click's full read as two passes: every line through ReadDataOverall (its warnings in
// `first`), then ClearPlayers, ReadLogfile (its warnings in `second`) and ProcessData.
// `firstPass`, when given, receives the summary as the first pass left it.
void ReadInTwoPasses(std::string_view bytes, BattleRecords& records, ReadWarnings* first,
                     ReadWarnings* second, BattleSummary* firstPass = nullptr);

// NextSoldierField: cuts the next column of a soldier row. `previous` and `position` are
// 1-based and kept by the caller between calls, both 1 at the start of a row; the k-th call
// returns column k, with the tab that ended the column before in front of it.
std::string_view NextSoldierField(std::string_view regel, std::size_t& previous,
                                  std::size_t& position);

// A soldier row cut as the reading steps describe it: NextSoldierField call after call, each
// column through LeadingNumber and RoundHalfEven.
SoldierRecord CutWithNextSoldierField(std::string_view regel);

}  // namespace skald::reference
