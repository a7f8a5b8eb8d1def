/*
 * Turns standings, a player's battles and the statuses of logs into text for display. Table rows
 * come out as arrays of cells that match the heading arrays by position alone, with a separator
 * passed in for the percentages. The other functions build messages about single logs, a read that
 * stopped early and a folder that cannot be listed.
 */
#include "standings_cells.h"

#include <optional>

#include "text_rules.h"

namespace skald {

namespace {

// A missing score gives an empty cell, which keeps it apart from a score of 0.
std::string ScoreCell(const std::optional<double>& score, std::string_view separator) {
    return score ? PercentText(*score, separator) : std::string();
}

// Adds a plain "s" for any count but 1: "0 logs", "1 log", "2 logs". A word with an irregular
// plural would come out wrong.
std::string Plural(long long n, std::string_view word) {
    return NumberText(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

}  // namespace

// Same order as StandingCells. The array's size stops an entry too many at compile time, but one
// too few would leave the last heading empty.
const std::array<std::string_view, kStandingsColumns> kStandingsHeadings = {
    "Player", "Battles", "Attacker",    "Defender",     "Won",
    "Cost",   "Worth",   "Vict. worth", "Battle score", "War Belt score",
};

// Same order as PlayerBattleCells.
const std::array<std::string_view, kPlayerBattleColumns> kPlayerBattleHeadings = {
    "Log", "Date", "Time",  "Battle",      "Side",
    "Won", "Cost", "Worth", "Vict. worth", "War Belt score",
};

std::array<std::string, kStandingsColumns> StandingCells(const PlayerStanding& player,
                                                         std::string_view separator) {
    return {player.name,
            NumberText(player.battles),
            NumberText(player.asAttacker),
            NumberText(player.asDefender),
            NumberText(player.won),
            NumberText(player.cost),
            NumberText(player.worth),
            NumberText(player.victoriousWorth),
            ScoreCell(player.BattleScore(), separator),
            ScoreCell(player.WarBeltScore(), separator)};
}

std::array<std::string, kPlayerBattleColumns> PlayerBattleCells(const PlayerBattle& battle,
                                                                std::string_view separator) {
    return {std::string(LogFileName(battle.file)),
            battle.date,
            battle.time,
            battle.battleName,
            battle.stance,
            battle.won ? "yes" : "no",
            NumberText(battle.cost),
            NumberText(battle.worth),
            NumberText(battle.victoriousWorth),
            ScoreCell(battle.WarBeltScore(), separator)};
}

// Both kinds of slash separate, so "a\b/c.log" gives "c.log"; a path without one is returned
// whole. The result points into the caller's text and must not outlive it.
std::string_view LogFileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A log read without warnings gives no lines, a failed one a single line. With 5 warnings of which
// 3 are kept, the result is the head line, 3 warning lines and "and 2 more".
std::vector<std::string> LogProblemLines(const LogStatus& log) {
    const std::string name(LogFileName(log.file));
    switch (log.outcome) {
        case LogOutcome::Read:
            return {};
        case LogOutcome::Failed:
            return {name + ": failed: " + log.reason};
        case LogOutcome::Warned:
            // Leaves the switch for the warning lines built below.
            break;
    }
    const auto count = static_cast<long long>(log.warningCount);
    std::vector<std::string> lines{name + ": read with " + Plural(count, "warning")};
    for (const ReadWarning& w : log.firstWarnings)
        lines.push_back("line " + NumberText(w.line) + ": " + w.message);
    const auto listed = static_cast<long long>(log.firstWarnings.size());
    if (count > listed) lines.push_back("and " + NumberText(count - listed) + " more");
    return lines;
}

// The plural follows the total, not the number done: 3 read and 1 failed of 10 begin "Stopped
// after 4 of 10 logs".
std::string StoppedReadText(const LogCounts& counts, int total) {
    return "Stopped after " + NumberText(counts.read + counts.failed) + " of " +
           Plural(total, "log") + ": " + LogCountsText(counts);
}

std::string FolderFailureText(std::string_view reason) {
    return "The folder cannot be listed: " + std::string(reason);
}

}  // namespace skald
