// One battle log read for the report as a click on it reads it with "Show immediatly stats"
// ticked, into records of its own: the summary, the players, the army table of every shown
// slot and the War Belt report as the window's list and the clipboard receive it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/army_table.h"
#include "read/battle_records.h"
#include "read/file_bytes.h"
#include "read/read_warnings.h"

namespace skald::cli {

struct BattleReport {
    std::string file;  // the path as given
    FileStatus status = FileStatus::Read;
    std::string reason;  // why the file could not be read; empty when it was

    BattleRecords records;
    std::vector<ReadWarning> warnings;
    std::vector<ArmyTable> armyTables;     // slots 0 to 7, each as drawn when it is selected
    std::vector<std::string> warBeltList;  // the War Belt list, heading first
    // By line of the list: the exact percentage of a score line, none for the others.
    std::vector<std::optional<double>> warBeltScores;
    std::string clipboard;  // the clipboard text, CR LF line ends

    bool Read() const { return status == FileStatus::Read; }
};

// Reads the bytes of a log already in memory, reported as `file`, into fresh, empty records.
BattleReport ReadBattleReportBytes(const std::string& file, std::string_view bytes,
                                   std::string_view decimalSeparator);
// The same for bytes it takes over: they are given back once the records are read, before
// the tables are built from them, so that a long text of the log is never held three times.
BattleReport ReadBattleReportBytes(const std::string& file, FileBytes&& read,
                                   std::string_view decimalSeparator);
// The same into `report`, whose records are reused: a batch of logs keeps one report per
// thread, so that a small log clears only the few slots the log before wrote instead of
// building a megabyte of fresh records. What `report` holds afterwards is what a fresh read
// gives.
// With `recordsOnly`, for a report that writes the records alone (the CSV rows), no army
// table and no War Belt report is made: they are left empty.
void ReadBattleReportInto(BattleReport& report, const std::string& file, FileBytes&& read,
                          std::string_view decimalSeparator, bool recordsOnly = false);

}  // namespace skald::cli
