// Standings across battles as skald-report writes them: as text for a terminal, as one JSON
// document, or as CSV; by player (the default), by clan, or by unit type of each player and
// clan.
#pragma once

#include <ostream>
#include <string_view>

#include "json_report.h"
#include "report_options.h"
#include "season/aliases.h"
#include "season/standings.h"

namespace skald::cli {

// What a report of the standings holds beside the standings: the view and the alias file
// that was applied, if any.
struct StandingsReportOf {
    StandingsBy by = StandingsBy::Player;
    const AliasFile* aliases = nullptr;  // read or not, when one was looked for
};

// The table (scores with `decimalSeparator`; by unit, the players' units, then the clans'),
// then the logs that warned or failed with their reasons, then the alias file applied and its
// warnings, then the line that counts the logs.
void WriteStandingsText(const Standings& standings, std::string_view decimalSeparator,
                        std::ostream& out, const StandingsReportOf& of = {});

// {"players": [...], "logs": [...], "logsRead", "logsWithWarnings", "logsFailed"}; by clan
// "clans" in place of "players", by unit "playerUnits" and "clanUnits"; and "aliases" when an
// alias file was applied. Scores are numbers rounded to one decimal, null without a cost;
// every log given is listed with its status ("read", "warned", "failed"), reason, first
// warnings and count of warnings.
Json StandingsJson(const Standings& standings, const StandingsReportOf& of = {});

// A header line and one line per row, quoted as RFC 4180 wants, scores with a point; by
// unit, an "owner" field first tells a player's unit from a clan's.
void WriteStandingsCsv(const Standings& standings, std::ostream& out,
                       const StandingsReportOf& of = {});

}  // namespace skald::cli
