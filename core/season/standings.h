// Standings across battles: one row per player name over any number of battle logs, with
// the battles fought, on which side and on the winning side, the sums of the armies' cost,
// worth and victorious worth, and the Battle score and War Belt score over those sums; the
// same per clan (the tag at the start of its members' names) and per unit type of each
// player and clan; and every battle of each player and clan, for its list and its charts.
//
// Names are counted as the aliases given tell (Aliases::NameOf): a player who changed names
// is one row, and of the clan of the name the alias points to.
//
// Every log given is accounted for: read, read with warnings (its players count as read,
// as the window would show them), or failed with the reason. What is kept of a log is its
// status and what it adds to the rows; its records are not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/army_sums.h"
#include "battle/unit_outcome.h"
#include "read/battle_records.h"
#include "read/read_warnings.h"
#include "season/aliases.h"
#include "season/battle_digest.h"
#include "season/log_counts.h"
#include "season/meetings.h"
#include "season/player_battles.h"
#include "season/rated_battle.h"
#include "season/season_ratings.h"

namespace skald {

struct PlayerStanding {
    std::string name;  // UTF-8, as decoded from the logs; the key of the row
    int battles = 0;
    int asAttacker = 0;
    int asDefender = 0;
    int won = 0;  // battles on the winning side
    ArmySums sums;
    std::optional<Rating> rating;  // after the player's last rated battle; none if never rated
    int rank = 0;                  // by the rating's ordinal, 1 the best; 0 without a rating

    bool operator==(const PlayerStanding&) const = default;
};

// A clan's row, its tag as the name. A battle counts once for a clan however many of its
// members fought it: as attacker when one of them attacked, as defender when one defended,
// won when one was on the winning side. The sums are over all its members' armies.
struct ClanStanding : PlayerStanding {
    std::vector<std::string> members;  // the names that fought for it, sorted

    bool operator==(const ClanStanding&) const = default;
};

// The leaderboard's order: rated rows first, by their rating's ordinal; then by War Belt
// score, a row without one after every row with one; then by name.
bool RanksBefore(const PlayerStanding& a, const PlayerStanding& b);

// Ranks rows sorted by RanksBefore: 1 the best, an equal ordinal sharing the rank before it,
// 0 for a row without a rating.
template <typename Row>
void RankSorted(std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size() && rows[i].rating; ++i) {
        const bool level = i > 0 && rows[i].rating->Ordinal() == rows[i - 1].rating->Ordinal();
        rows[i].rank = level ? rows[i - 1].rank : static_cast<int>(i + 1);
    }
}

// One unit type of a player's or a clan's armies, summed over every battle.
struct UnitStanding {
    std::string owner;     // the player's name or the clan's tag
    std::string unitType;  // UTF-8
    int fielded = 0;       // units of this type, across the battles
    long long soldiers = 0;
    std::array<long long, kFates> fates{};  // by kFateNames
    ArmySums sums;

    bool operator==(const UnitStanding&) const = default;
};

enum class LogOutcome { Read, Warned, Failed };

struct LogStatus {
    std::string file;  // the path as given
    LogOutcome outcome = LogOutcome::Read;
    std::string reason;                      // Failed: why the file could not be read
    std::vector<ReadWarning> firstWarnings;  // Warned: the first few, by line
    std::size_t warningCount = 0;            // Warned: all of them
};

class Standings {
public:
    static constexpr std::size_t kFirstWarnings = 3;

    Standings() = default;
    explicit Standings(Aliases aliases) : aliases_(std::move(aliases)) {}

    // Adds one log: its status, and when it was read, each of its player slots 0 to 7 in
    // use as one battle of its player's name (a name in two slots fought that battle
    // twice) and one battle of each clan among them.
    void Add(const LogDigest& log);
    // The same, taking the log's texts over instead of copying them.
    void Add(LogDigest&& log);
    // The same for a log read into `records` with `warnings`.
    void AddBattle(const std::string& file, const BattleRecords& records,
                   const std::vector<ReadWarning>& warnings);
    // Adds a log that could not be read.
    void AddFailure(const std::string& file, const std::string& reason);
    // Reads the log at `path` into records of the standings' own, as skald-report reads it,
    // and adds it. Returns its digest, so that the caller can tell its warnings or failure.
    LogDigest AddLogFile(const std::string& path);

    // The players ranked by their rating's ordinal, highest first, players with an equal
    // ordinal sharing a rank; then the players never rated, by War Belt score, highest first
    // (players without a score last). Names break the ties.
    std::vector<PlayerStanding> Table() const;
    // Every battle of the logs read with the players who fought it, in the season's order
    // (EarlierBattle); their texts are the standings' own (see Meeting), so they are asked
    // of standings that outlive them, never of a temporary.
    std::vector<Meeting> Meetings() const&;
    std::vector<Meeting> Meetings() const&& = delete;
    // Every rated battle of the logs added, applied in the season's order.
    std::shared_ptr<const SeasonRatings> Ratings() const;
    // The clans, by War Belt score, highest first (clans without a score last), then by tag.
    std::vector<ClanStanding> Clans() const;
    // The unit types of every player (of every clan), by name (tag), then unit type.
    std::vector<UnitStanding> PlayerUnits() const;
    std::vector<UnitStanding> ClanUnits() const;
    // Those of one player or clan; none for a name never added.
    std::vector<UnitStanding> UnitsOfPlayer(const std::string& name) const;
    std::vector<UnitStanding> UnitsOfClan(const std::string& tag) const;
    // The battles of a player (a clan) in the order of the logs, a player's with the rating
    // after each rated one; none for a name never added.
    std::vector<PlayerBattle> BattlesOf(const std::string& name) const;
    std::vector<PlayerBattle> ClanBattlesOf(const std::string& tag) const;

    // Every log added, in order.
    const std::vector<LogStatus>& Logs() const { return logs_; }
    const LogCounts& Counts() const { return counts_; }
    const Aliases& AliasesApplied() const { return aliases_; }

private:
    // A battle's share of one name's (or clan's) battles; the log's own texts are kept once,
    // in battles_.
    struct Appearance {
        std::uint32_t battle = 0;  // in battles_
        std::string stance;
        bool won = false;
        ArmySums sums;
    };
    struct BattleTexts {
        std::size_t log = 0;  // in logs_
        std::string date, time, battleName;
        std::optional<RatedBattle> rated;
    };
    // The ratings are worked out when first asked for after a log was added; the standings
    // may be read from several threads at once.
    struct RatingsCache {
        std::mutex mutex;
        std::shared_ptr<const SeasonRatings> ratings;
    };
    // Everything of one player name or clan tag, found with one look-up a battle.
    template <typename Row>
    struct Entry {
        Row row;
        std::map<std::string, UnitStanding> units;  // by unit type, each row's own left empty
        std::vector<Appearance> battles;
    };
    struct Clan : Entry<ClanStanding> {
        std::set<std::string> members;
    };
    using Players = std::unordered_map<std::string, Entry<PlayerStanding>>;
    using ClanEntries = std::unordered_map<std::string, Clan>;

    std::vector<std::string> NamesOf(const LogDigest& log) const;
    void AddDigest(const LogDigest& log, BattleTexts texts, const std::vector<std::string>& names);
    void AddStatus(const LogDigest& log);
    void AddArmy(const ArmyDigest& army, const std::string& name);
    void AddClans(const LogDigest& log, const std::vector<std::string>& names);
    static void AddUnits(std::map<std::string, UnitStanding>& rows, const std::string& owner,
                         const std::vector<UnitOutcome>& units);
    template <typename Entries>
    static std::vector<UnitStanding> AllUnits(const Entries& entries);
    template <typename Entries>
    static std::vector<UnitStanding> UnitsOf(const Entries& entries, const std::string& key);
    template <typename Entries>
    std::vector<PlayerBattle> Battles(const Entries& entries, const std::string& key,
                                      const std::vector<RatingStep>& steps) const;
    void ForgetRatings();
    std::shared_ptr<const SeasonRatings> RateSeason() const;

    Aliases aliases_;
    Players players_;
    ClanEntries clans_;
    std::vector<BattleTexts> battles_;
    std::vector<LogStatus> logs_;
    LogCounts counts_;
    std::unique_ptr<BattleRecords> scratch_;
    std::unique_ptr<RatingsCache> ratings_ =
        std::make_unique<RatingsCache>();  // the records AddLogFile reads into, once needed
};

}  // namespace skald
