// The battles of each player name across battle logs, as the standings count them: in which
// log a name fought, on which side, whether on the winning side, and its army's sums there.
// The standings window lists them for the player chosen, so that a battle can be opened.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle_log.h"
#include "battle_records.h"
#include "standings.h"

namespace skald {

struct PlayerBattle {
    std::string file;        // the path of the log, as given
    std::string date;        // UTF-8, as the summary shows it
    std::string time;        // UTF-8
    std::string battleName;  // UTF-8
    std::string stance;      // UTF-8, as written
    bool won = false;        // on the winning side, as OnWinningSide tells it
    long long cost = 0;
    long long worth = 0;
    long long victoriousWorth = 0;

    // Over the army's sums; none while the cost is 0.
    std::optional<double> WarBeltScore() const;

    bool operator==(const PlayerBattle&) const = default;
};

class PlayerBattles {
public:
    // Adds the player slots 0 to 7 in use of one read log: each slot is one battle of its
    // player's name (a name in two slots fought the battle twice, as the standings count it).
    void AddBattle(const std::string& file, const BattleRecords& records);

    // The battles of `name` (UTF-8, as PlayerStanding::name) in the order they were added;
    // an empty list for a name never added.
    const std::vector<PlayerBattle>& Of(const std::string& name) const;

private:
    std::map<std::string, std::vector<PlayerBattle>> byName_;
};

// Reads the log at `path` into `scratch` as the standings read a log (fresh records: the
// summary is emptied first, the players are cleared by the read), then adds it to `standings`
// and, when it could be read, to `battles`. Returns the read. `scratch` belongs to the
// caller; nothing else is touched, so that each thread can read with records of its own.
BattleLogRead AddLogToStandings(const std::string& path, BattleRecords& scratch,
                                Standings& standings, PlayerBattles& battles);

}  // namespace skald
