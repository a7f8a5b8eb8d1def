// The standings as the standings window and skald-report's text show them: the headings and
// cell texts of one player's battles, the lines that tell why a log warned or failed, and the
// footers (the players' table is a StandingsTable). Texts are UTF-8; scores are written as the army
// table writes them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "season/aliases.h"
#include "season/log_counts.h"
#include "season/player_battles.h"
#include "season/standings.h"
#include "season/standings_table.h"

namespace skald {

inline constexpr int kPlayerBattleColumns = 10;
inline constexpr int kPlayerBattleCostColumn = 6;  // the figures from here on
extern const std::array<std::string_view, kPlayerBattleColumns> kPlayerBattleHeadings;

// One battle of a player: the log's file name, date, time, battle name, side, whether won
// ("yes" or "no"), cost, worth, victorious worth, War Belt score.
std::array<std::string, kPlayerBattleColumns> PlayerBattleCells(
    const PlayerBattle& battle, std::string_view decimalSeparator = ".");

// The last part of a log's path, the name the window lists it by.
std::string_view LogFileName(std::string_view path);

// How a log is named in the lines about it: by its file name (the window, which tells the
// folder in its heading) or by its path as given (skald-report).
enum class LogNaming { FileName, Path };

// Why a log is listed apart, none for a log read cleanly. First the log's name and what
// went wrong ("internet_x.log: failed: It is not a regular file", "internet_y.log: read with
// 12 warnings"), then its first warnings ("line 23: ...") and "and 9 more".
std::vector<std::string> LogProblemLines(const LogStatus& log,
                                         LogNaming naming = LogNaming::FileName);

// The heading over the logs listed apart.
inline constexpr std::string_view kLogProblemsHeading = "Logs that warned or failed";

// The lines about an alias file that was read: "skald-aliases.txt: 3 aliases applied", then
// its warnings ("line 4: ..."); one line with the reason for a file that is there but cannot
// be read (a pipe, a device, no permission). None when there is no file.
std::vector<std::string> AliasFileLines(const AliasFile& file, LogNaming naming);

// The footer of a read cancelled before its end: "Stopped after 10 of 200 logs: 10 logs
// read, 0 with warnings, 0 failed".
std::string StoppedReadText(const LogCounts& counts, int total);

// "The folder cannot be listed: <reason>".
std::string FolderFailureText(std::string_view reason);

}  // namespace skald
