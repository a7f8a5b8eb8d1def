/*
 * Turns standings data into the texts that are shown: the cells of a player's battle, and lines
 * about logs and alias files. The functions keep no state and do no reading of their own; they
 * work from results already gathered, such as a LogStatus. Names taken from file paths pass
 * through ReplacedUtf8 before they are joined to other text.
 */
#include "season/standings_cells.h"

#include <algorithm>
#include <optional>

#include "battle/score_ratio.h"
#include "read/text_rules.h"
#include "read/utf8_text.h"

namespace skald {

namespace {

std::string ShownName(std::string_view path, LogNaming naming) {
    return ReplacedUtf8(naming == LogNaming::Path ? path : LogFileName(path));
}

}  // namespace

// The order must match PlayerBattleCells, and "Cost" must stay at index 6, where
// kPlayerBattleCostColumn says the figures begin.
const std::array<std::string_view, kPlayerBattleColumns> kPlayerBattleHeadings = {
    "Log", "Date", "Time",  "Battle",      "Side",
    "Won", "Cost", "Worth", "Vict. worth", "War Belt score",
};

std::array<std::string, kPlayerBattleColumns> PlayerBattleCells(const PlayerBattle& battle,
                                                                std::string_view separator) {
    return {ReplacedUtf8(LogFileName(battle.file)),
            battle.date,
            battle.time,
            battle.battleName,
            battle.stance,
            battle.won ? "yes" : "no",
            NumberText(battle.sums.cost),
            NumberText(battle.sums.worth),
            NumberText(battle.sums.victoriousWorth),
            ScoreText(battle.sums.WarBeltScore(), separator)};
}

std::string_view LogFileName(std::string_view path) {
    // Both kinds of slash count, whichever comes last: "logs/a.log" gives "a.log", and a path
    // ending in a slash gives an empty name. The result is a view into `path` and must not outlive
    // it.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> LogProblemLines(const LogStatus& log, LogNaming naming) {
    const std::string name = ShownName(log.file, naming);
    switch (log.outcome) {
        case LogOutcome::Read:
            return {};
        case LogOutcome::Failed:
            return {name + ": failed: " + log.reason};
        case LogOutcome::Warned:
            break;
    }
    const auto count = static_cast<long long>(log.warningCount);
    std::vector<std::string> lines{name + ": read with " + CountedText(count, "warning")};
    for (const ReadWarning& w : log.firstWarnings)
        lines.push_back("line " + NumberText(w.line) + ": " + w.message);
    const auto listed = static_cast<long long>(log.firstWarnings.size());
    // The status holds only the first warnings: with 12 counted and 3 held this adds "and 9 more",
    // and with 2 of 2 nothing.
    if (count > listed) lines.push_back("and " + NumberText(count - listed) + " more");
    return lines;
}

std::string StoppedReadText(const LogCounts& counts, int total) {
    return "Stopped after " + NumberText(counts.read + counts.failed) + " of " +
           CountedText(total, "log") + ": " + LogCountsText(counts);
}

std::vector<std::string> AliasFileLines(const AliasFile& file, LogNaming naming) {
    // Tested before Read(), so that having no alias file says nothing instead of being told as a
    // failure.
    if (file.status == FileStatus::NotFound) return {};
    if (!file.Read())
        return {ShownName(file.path, naming) + ": cannot be read: " + file.reason +
                "; no aliases applied"};
    const auto count = static_cast<long long>(file.aliases.Count());
    std::vector<std::string> lines{ShownName(file.path, naming) + ": " +
                                   CountedText(count, "alias", "aliases") + " applied"};
    // Every warning the file holds is listed here, with no closing line for a remainder as
    // LogProblemLines has.
    for (const ReadWarning& w : file.warnings)
        lines.push_back("line " + NumberText(w.line) + ": " + w.message);
    return lines;
}

std::string FolderFailureText(std::string_view reason) {
    return "The folder cannot be listed: " + std::string(reason);
}

}  // namespace skald
