// The readings of the largest battle log (bench/full_battle_log.h) that the reading goal
// compares, each from the file on disk:
//
//   line_split    the file read into memory and cut into its lines by the core's LineCursor,
//                 nothing more: the baseline the full read has always been measured against
//   memchr_split  the same with the fastest plain split there is, memchr for each line end:
//                 what reading and cutting the bytes costs at the least
//   full_read     every line through ReadDataOverall, ClearPlayers, ReadLogfile, ProcessData,
//                 the War Belt report and the army tables of the 8 shown slots, as a click
//                 runs them
#pragma once

#include <string>
#include <vector>

#include "interleaved_runs.h"

namespace skald::bench {

std::vector<Subject> ReadSubjects();

// The same three readings of the log at `path`, each name followed by `suffix`.
std::vector<Subject> ReadSubjectsOf(const std::string& path, const std::string& suffix);

}  // namespace skald::bench
