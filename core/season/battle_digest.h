// What the standings keep of one battle log: a few hundred bytes in place of the megabyte of
// records it was read into, so that a log's records can be reused (or dropped) as soon as it
// is digested, and logs can be read on several threads and added on one.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_log.h"
#include "battle/unit_outcome.h"
#include "read/battle_records.h"
#include "read/file_bytes.h"
#include "read/read_warnings.h"

namespace skald {

// One army of the battle: a player slot in use.
struct ArmyDigest {
    std::string name;       // UTF-8, as the log wrote it (aliases are the standings' business)
    std::string stance;     // UTF-8, as written
    bool attacker = false;  // the stance is exactly "Attacker"
    bool defender = false;  // exactly "Defender"
    bool won = false;       // on the winning side, as OnWinningSide tells it
    long long cost = 0;
    long long worth = 0;
    long long victoriousWorth = 0;
    std::vector<UnitOutcome> units;
};

struct LogDigest {
    std::string file;  // the path, as given
    FileStatus status = FileStatus::Read;
    std::string reason;                 // why the file could not be read; empty when it was
    std::vector<ReadWarning> warnings;  // every warning of the read, by line
    std::string date;                   // UTF-8, as the summary shows them
    std::string time;
    std::string battleName;
    // "Victory for::" when it names a side, "Attackers" or "Defenders", for the ratings; empty
    // for any other value, which the digest need not keep (a hostile one may be megabytes).
    std::string victoryFor;
    std::vector<ArmyDigest> armies;  // the player slots 0 to 7 in use, in slot order

    bool Read() const { return status == FileStatus::Read; }
};

// Whether the player's side won: "Victory for::" reads "Attackers" and the player's stance is
// "Attacker", or it reads "Defenders" and the stance is "Defender". Both are compared exactly,
// as the game writes them; any other winner (a draw, an empty value) and any other stance
// win nothing.
bool OnWinningSide(const BattleSummary& summary, const PlayerRecord& player);

// The digest of a read log's records.
LogDigest DigestBattle(std::string file, const BattleRecords& records,
                       std::vector<ReadWarning> warnings);

// Reads the log at `path` into `scratch` as skald-report reads it (fresh records: the summary
// is emptied first, the players are cleared by the read) and digests it; a file that cannot
// be read gives a digest with its status and reason. `scratch` belongs to the caller, so that
// each thread reads into records of its own.
LogDigest ReadLogDigest(const std::string& path, BattleRecords& scratch);

}  // namespace skald
