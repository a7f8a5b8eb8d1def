// Standings across battles as skald-report writes them: as text for a terminal, as one JSON
// document, or as CSV.
#pragma once

#include <ostream>
#include <string_view>

#include "json_report.h"
#include "standings.h"

namespace skald::cli {

// The table of players (scores with `decimalSeparator`), then the logs that warned or
// failed with their reasons, then the line that counts the logs.
void WriteStandingsText(const Standings& standings, std::string_view decimalSeparator,
                        std::ostream& out);

// {"players": [...], "logs": [...], "logsRead", "logsWithWarnings", "logsFailed"}. Scores
// are numbers rounded to one decimal, null without a cost; every log given is listed with
// its status ("read", "warned", "failed"), reason, first warnings and count of warnings.
Json StandingsJson(const Standings& standings);

// A header line and one line per player, quoted as RFC 4180 wants, scores with a point.
void WriteStandingsCsv(const Standings& standings, std::ostream& out);

}  // namespace skald::cli
