/*
 * Gathers battle logs into one row per decoded player name and ranks the rows by score. AddLogFile
 * reads a log and hands it to AddBattle or AddFailure; each of these appends one status and counts
 * it, so the statuses and the counts grow together. The rows hold sums, and the scores are worked
 * out from them when asked for, which is also what the sort in Table does.
 */
#include "standings.h"

#include <algorithm>

#include "core_host.h"
#include "score_ratio.h"
#include "windows_1252.h"

namespace skald {

namespace {

constexpr std::string_view kAttacker = "Attacker";
constexpr std::string_view kDefender = "Defender";

// Higher scores first; a player without a score after every player with one.
bool RanksBefore(const PlayerStanding& a, const PlayerStanding& b) {
    const std::optional<double> sa = a.WarBeltScore(), sb = b.WarBeltScore();
    // Past this line either both players have a score or neither has, so the next test needs to
    // look at one of them before it reads both.
    if (sa.has_value() != sb.has_value()) return sa.has_value();
    if (sa && *sa != *sb) return *sa > *sb;
    // Rows have distinct names, being the keys of the map, so this settles any tie.
    return a.name < b.name;
}

}  // namespace

std::optional<double> PlayerStanding::BattleScore() const {
    // The score is taken once over the sums, not averaged over the battles' scores, so a costly
    // battle weighs more than a cheap one.
    return ScorePercent(worth, cost);
}

std::optional<double> PlayerStanding::WarBeltScore() const {
    return ScorePercent(victoriousWorth, cost);
}

bool OnWinningSide(const BattleSummary& summary, const PlayerRecord& player) {
    return (summary.victoryFor == "Attackers" && player.stance == kAttacker) ||
           (summary.victoryFor == "Defenders" && player.stance == kDefender);
}

void Standings::AddPlayer(const BattleSummary& summary, const PlayerRecord& player) {
    const std::string name = DecodeWindows1252(player.name);
    // A new name starts from a row of zeros. Two slots of one log with the same name add to the
    // same row.
    PlayerStanding& row = byName_[name];
    row.name = name;
    ++row.battles;
    // Any other stance still counts in battles, so asAttacker and asDefender together can come to
    // less than battles.
    if (player.stance == kAttacker) ++row.asAttacker;
    if (player.stance == kDefender) ++row.asDefender;
    if (OnWinningSide(summary, player)) ++row.won;
    row.cost += player.costTotal;
    row.worth += player.worthTotal;
    row.victoriousWorth += player.victoriousWorthTotal;
}

void Standings::AddBattle(const std::string& file, const BattleRecords& records,
                          const std::vector<ReadWarning>& warnings) {
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if ((*records.players)[slot].InUse()) AddPlayer(records.summary, (*records.players)[slot]);
    LogStatus status;
    status.file = file;
    status.outcome = warnings.empty() ? LogOutcome::Read : LogOutcome::Warned;
    status.warningCount = warnings.size();
    // The minimum keeps the end inside the list: of 2 warnings both are copied, of 10 the first 3,
    // while warningCount still says 10.
    status.firstWarnings.assign(warnings.begin(),
                                warnings.begin() + std::min(warnings.size(), kFirstWarnings));
    logs_.push_back(std::move(status));
    counts_.CountRead(!warnings.empty());
}

void Standings::AddFailure(const std::string& file, const std::string& reason) {
    LogStatus status;
    status.file = file;
    status.outcome = LogOutcome::Failed;
    status.reason = reason;
    logs_.push_back(std::move(status));
    counts_.CountFailure();
}

BattleLogRead Standings::AddLogFile(const std::string& path) {
    // The records are reused from log to log, so the last log's summary has to go before the next
    // read.
    scratch_.summary = {};  // the players are cleared by the read
    CoreHost host;
    BattleLogRead read = ReadBattleLog(path, scratch_, host);
    if (read.status == FileStatus::Read)
        AddBattle(path, scratch_, read.warnings);
    else
        AddFailure(path, read.reason);
    return read;
}

std::vector<PlayerStanding> Standings::Table() const {
    std::vector<PlayerStanding> table;
    table.reserve(byName_.size());
    for (const auto& [name, row] : byName_) table.push_back(row);
    std::stable_sort(table.begin(), table.end(), RanksBefore);
    return table;
}

}  // namespace skald
