// Standings across battles: one row per player name over any number of battle logs, with
// the battles fought, on which side and on the winning side, the sums of the armies' cost,
// worth and victorious worth, and the Battle score and War Belt score over those sums.
//
// Every log given is accounted for: read, read with warnings (its players count as read,
// as the window would show them), or failed with the reason.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle_log.h"
#include "battle_records.h"
#include "log_counts.h"
#include "read_warnings.h"

namespace skald {

struct PlayerStanding {
    std::string name;  // UTF-8, as decoded from the logs; the key of the row
    int battles = 0;
    int asAttacker = 0;
    int asDefender = 0;
    int won = 0;  // battles on the winning side
    long long cost = 0;
    long long worth = 0;
    long long victoriousWorth = 0;

    // Over the sums; none while the cost is 0.
    std::optional<double> BattleScore() const;
    std::optional<double> WarBeltScore() const;

    bool operator==(const PlayerStanding&) const = default;
};

enum class LogOutcome { Read, Warned, Failed };

struct LogStatus {
    std::string file;  // the path as given
    LogOutcome outcome = LogOutcome::Read;
    std::string reason;                      // Failed: why the file could not be read
    std::vector<ReadWarning> firstWarnings;  // Warned: the first few, by line
    std::size_t warningCount = 0;            // Warned: all of them
};

// Whether the player's side won: "Victory for::" reads "Attackers" and the player's stance is
// "Attacker", or it reads "Defenders" and the stance is "Defender". Both are compared exactly,
// as the game writes them; any other winner (a draw, an empty value) and any other stance
// win nothing.
bool OnWinningSide(const BattleSummary& summary, const PlayerRecord& player);

class Standings {
public:
    static constexpr std::size_t kFirstWarnings = 3;

    // Adds the player slots 0 to 7 in use of one read log, and the log's status. Each slot
    // is one battle of its player's name.
    void AddBattle(const std::string& file, const BattleRecords& records,
                   const std::vector<ReadWarning>& warnings);
    // Adds a log that could not be read.
    void AddFailure(const std::string& file, const std::string& reason);
    // Reads the log at `path` into fresh records, as skald-report reads it, and adds it.
    // Returns the read, so that the caller can tell its warnings or failure.
    BattleLogRead AddLogFile(const std::string& path);

    // The players sorted by War Belt score, highest first (players without a score last),
    // then by name.
    std::vector<PlayerStanding> Table() const;
    // Every log added, in order.
    const std::vector<LogStatus>& Logs() const { return logs_; }
    const LogCounts& Counts() const { return counts_; }

private:
    void AddPlayer(const BattleSummary& summary, const PlayerRecord& player);

    std::map<std::string, PlayerStanding> byName_;
    std::vector<LogStatus> logs_;
    LogCounts counts_;
    BattleRecords scratch_;  // the records each log is read into
};

}  // namespace skald
