/*
 * Builds the season's tables from battle logs, adding each log's figures to running rows as it
 * comes and sorting only when a table is asked for. Both Add overloads end in AddDigest, which
 * stores the log's status, then its battle, then the players and clans that fought it. Rows refer
 * to a battle by its index in battles_, and a battle to its log by its index in logs_; both
 * vectors only grow, so the indices stay good. The query methods copy rows out and join the texts
 * back through those indices. Ratings are worked out from battles_ on demand and kept until
 * another rated battle is added.
 */
#include "season/standings.h"

#include <algorithm>

#include "season/clan_tag.h"

namespace skald {

namespace {

// Higher scores first; a row without a score after every row with one.
bool ScoresBefore(const PlayerStanding& a, const PlayerStanding& b) {
    // The rows store no score, so it is worked out from the sums at each comparison.
    const std::optional<double> sa = a.sums.WarBeltScore(), sb = b.sums.WarBeltScore();
    if (sa.has_value() != sb.has_value()) return sa.has_value();
    // Either both rows have a score here or neither has, so testing sa is enough before reading
    // sb. Rows level on score, or both without one, are told apart by name.
    if (sa && *sa != *sb) return *sa > *sb;
    return a.name < b.name;
}

// Called once per army for a player but once per battle for a clan, so a name in two slots gains
// two battles while its clan gains one.
void CountBattle(PlayerStanding& row, bool attacker, bool defender, bool won) {
    ++row.battles;
    if (attacker) ++row.asAttacker;
    if (defender) ++row.asDefender;
    if (won) ++row.won;
}

// The sums of an army or a unit of a log's digest added to `to`.
template <typename From>
void AddSums(ArmySums& to, const From& from) {
    to += ArmySums{from.cost, from.worth, from.victoriousWorth};
}

// A clan's share of one battle: its members' armies together.
struct ClanBattle {
    bool attacker = false, defender = false, won = false;
    std::vector<std::string> stances;  // each once, as first met
    ArmySums sums;
    std::vector<std::size_t> armies;  // of the log's armies

    std::string Stance() const {
        std::string text;
        // Stances "Attacker" and "Defender" give "Attacker and Defender", for a clan with members
        // on both sides.
        for (const std::string& stance : stances) text += (text.empty() ? "" : " and ") + stance;
        return text;
    }
};

void Join(ClanBattle& clan, const ArmyDigest& army, std::size_t index) {
    // The flags are or-ed: one member on the winning side makes the battle won for the clan, even
    // when another member lost it.
    clan.attacker |= army.attacker;
    clan.defender |= army.defender;
    clan.won |= army.won;
    if (std::find(clan.stances.begin(), clan.stances.end(), army.stance) == clan.stances.end())
        clan.stances.push_back(army.stance);
    AddSums(clan.sums, army);
    // The index is kept because AddClans needs both the member's name and its units, and both are
    // found by it.
    clan.armies.push_back(index);
}

// A stored row into a table, with its unit type: the store keeps the type as the row's key
// alone, so that a unit type is held once per player (and clan), not twice.
void WithType(std::vector<UnitStanding>& table, const std::string& type, const UnitStanding& row) {
    table.push_back(row);
    table.back().unitType = type;
}

}  // namespace

bool RanksBefore(const PlayerStanding& a, const PlayerStanding& b) {
    // Rows level on ordinal are still ordered by score and name here, though RankSorted gives them
    // one rank: ordinals 20, 18, 18, 15 rank 1, 2, 2, 4.
    if (a.rating.has_value() != b.rating.has_value()) return a.rating.has_value();
    if (a.rating && a.rating->Ordinal() != b.rating->Ordinal())
        return a.rating->Ordinal() > b.rating->Ordinal();
    return ScoresBefore(a, b);
}

void Standings::Add(const LogDigest& log) {
    std::vector<std::string> names = NamesOf(log);
    // The leading 0 only holds the place of the log's index, which AddDigest fills in once the
    // status is stored.
    AddDigest(log, {0, log.date, log.time, log.battleName, RatedBattleOf(log, names)}, names);
}

void Standings::Add(LogDigest&& log) {
    // Whether it is rated is told before its texts are taken over: the date is one of them.
    std::vector<std::string> names = NamesOf(log);
    std::optional<RatedBattle> rated = RatedBattleOf(log, names);
    BattleTexts texts{0, std::move(log.date), std::move(log.time), std::move(log.battleName),
                      std::move(rated)};
    // AddDigest takes the date, time and battle name from `texts` alone, so it does not matter
    // that they have been moved out of `log`.
    AddDigest(log, std::move(texts), names);
}

std::vector<std::string> Standings::NamesOf(const LogDigest& log) const {
    std::vector<std::string> names;
    // One name per army at the same index, repeats included: AddDigest and AddClans pair names[i]
    // with log.armies[i].
    for (const ArmyDigest& army : log.armies) names.push_back(aliases_.NameOf(army.name));
    return names;
}

void Standings::AddDigest(const LogDigest& log, BattleTexts texts,
                          const std::vector<std::string>& names) {
    // The status goes in first, for a failed log too, so that logs_ has an entry for every log and
    // its last index is this log's. A failed log stops there and adds no battle.
    AddStatus(log);
    if (!log.Read()) return;
    texts.log = logs_.size() - 1;
    // A battle that is not rated leaves the cached ratings valid, so they are dropped only for a
    // rated one.
    if (texts.rated) ForgetRatings();
    // The battle must be stored before its armies: AddArmy and AddClans take battles_.size() - 1
    // as its index.
    battles_.push_back(std::move(texts));
    for (std::size_t i = 0; i < names.size(); ++i) AddArmy(log.armies[i], names[i]);
    AddClans(log, names);
}

void Standings::ForgetRatings() {
    // Standings that were moved from have no cache left, so one is made before its mutex is
    // locked.
    if (!ratings_) ratings_ = std::make_unique<RatingsCache>();
    const std::lock_guard lock(ratings_->mutex);
    // Only the cache's own pointer is dropped; a caller still holding earlier ratings keeps them
    // whole.
    ratings_->ratings.reset();
}

std::shared_ptr<const SeasonRatings> Standings::RateSeason() const {
    std::vector<SeasonBattle> rated;
    for (std::size_t b = 0; b < battles_.size(); ++b) {
        const BattleTexts& texts = battles_[b];
        // The index b counts unrated battles too: with battles 0 and 2 rated, those two numbers
        // are passed on, and Battles later matches them against Appearance::battle.
        if (texts.rated)
            rated.push_back(
                {b, OrderOf(texts.date, texts.time, logs_[texts.log].file), *texts.rated});
    }
    return std::make_shared<const SeasonRatings>(std::move(rated));
}

std::shared_ptr<const SeasonRatings> Standings::Ratings() const {
    if (!ratings_) return RateSeason();
    // The lock is held while the ratings are worked out, so threads asking at once wait for one
    // result instead of each making its own. It guards the cached pointer only, not battles_ or
    // logs_.
    const std::lock_guard lock(ratings_->mutex);
    if (!ratings_->ratings) ratings_->ratings = RateSeason();
    return ratings_->ratings;
}

void Standings::AddStatus(const LogDigest& log) {
    LogStatus status;
    status.file = log.file;
    if (!log.Read()) {
        status.outcome = LogOutcome::Failed;
        status.reason = log.reason;
        counts_.CountFailure();
    } else {
        status.outcome = log.warnings.empty() ? LogOutcome::Read : LogOutcome::Warned;
        status.warningCount = log.warnings.size();
        // With 12 warnings the first 3 are kept and warningCount stays 12, from which
        // LogProblemLines tells that 9 more exist.
        status.firstWarnings.assign(
            log.warnings.begin(),
            log.warnings.begin() + std::min(log.warnings.size(), kFirstWarnings));
        counts_.CountRead(!log.warnings.empty());
    }
    logs_.push_back(std::move(status));
}

void Standings::AddArmy(const ArmyDigest& army, const std::string& name) {
    Entry<PlayerStanding>& player = players_[name];
    PlayerStanding& row = player.row;
    // No battles yet means that the look-up above has just created the row, so its name is still
    // to be set.
    if (row.battles == 0) row.name = name;
    CountBattle(row, army.attacker, army.defender, army.won);
    AddSums(row.sums, army);
    AddUnits(player.units, name, army.units);
    // One appearance per slot, so a name in two slots has two in a row with the same battle index.
    // Meetings relies on that order to merge them.
    Appearance& battle = player.battles.emplace_back();
    battle.battle = static_cast<std::uint32_t>(battles_.size() - 1);
    battle.stance = army.stance;
    battle.won = army.won;
    AddSums(battle.sums, army);
}

void Standings::AddClans(const LogDigest& log, const std::vector<std::string>& names) {
    std::map<std::string, ClanBattle> inBattle;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The tag is read from the name after aliases, so an army counts for the clan of the name
        // its alias points to. A name without a tag joins no clan.
        const std::string_view tag = ClanOf(names[i]);
        if (!tag.empty()) Join(inBattle[std::string(tag)], log.armies[i], i);
    }
    // The armies are grouped by tag first so that each clan is counted once: two members with
    // costs 3000 and 5000 add one battle and 8000 to the cost.
    for (auto& [tag, battle] : inBattle) {
        Clan& clan = clans_[tag];
        if (clan.row.battles == 0) clan.row.name = tag;
        CountBattle(clan.row, battle.attacker, battle.defender, battle.won);
        clan.row.sums += battle.sums;
        for (const std::size_t member : battle.armies) {
            clan.members.insert(names[member]);
            AddUnits(clan.units, tag, log.armies[member].units);
        }
        clan.battles.push_back({static_cast<std::uint32_t>(battles_.size() - 1), battle.Stance(),
                                battle.won, battle.sums});
    }
}

void Standings::AddUnits(std::map<std::string, UnitStanding>& rows, const std::string& owner,
                         const std::vector<UnitOutcome>& units) {
    for (const UnitOutcome& unit : units) {
        // The unit type is the row's key only: the tables take it from there.
        UnitStanding& row = rows[unit.unitType];
        if (row.fielded == 0) row.owner = owner;
        ++row.fielded;
        row.soldiers += unit.soldiers;
        for (int f = 0; f < kFates; ++f) row.fates[f] += unit.fates[f];
        AddSums(row.sums, unit);
    }
}

void Standings::AddBattle(const std::string& file, const BattleRecords& records,
                          const std::vector<ReadWarning>& warnings) {
    Add(DigestBattle(file, records, warnings));
}

void Standings::AddFailure(const std::string& file, const std::string& reason) {
    // A digest without armies takes the same path as a log that was read, so a failure keeps its
    // place in the order of the logs.
    LogDigest failed;
    failed.file = file;
    failed.status = FileStatus::CannotRead;
    failed.reason = reason;
    Add(failed);
}

LogDigest Standings::AddLogFile(const std::string& path) {
    // The records are made at the first call and reused by later ones.
    if (!scratch_) scratch_ = std::make_unique<BattleRecords>();
    LogDigest log = ReadLogDigest(path, *scratch_);
    // Added by copy, not moved: the digest is returned to the caller, who would otherwise get it
    // without its date, time and battle name.
    Add(log);
    return log;
}

std::vector<PlayerStanding> Standings::Table() const {
    std::vector<PlayerStanding> table;
    table.reserve(players_.size());
    const std::shared_ptr<const SeasonRatings> ratings = Ratings();
    for (const auto& [name, player] : players_) {
        table.push_back(player.row);
        // The stored rows carry no rating; only the copy in the table gets one, so players_ never
        // holds an outdated rating.
        table.back().rating = ratings->Of(name);
    }
    std::sort(table.begin(), table.end(), RanksBefore);  // names are unique: one order
    RankSorted(table);
    return table;
}

std::vector<Meeting> Standings::Meetings() const& {
    std::vector<Meeting> meetings;
    // Until the final sort meetings[i] stands for battles_[i], which is what lets an appearance
    // find its meeting by index.
    meetings.reserve(battles_.size());
    for (const BattleTexts& texts : battles_) {
        const std::string& file = logs_[texts.log].file;
        meetings.push_back({file,
                            texts.date,
                            texts.time,
                            texts.battleName,
                            OrderOf(texts.date, texts.time, file),
                            {}});
    }
    for (const auto& [name, player] : players_) {
        for (const Appearance& a : player.battles) {
            // One name's battles are all walked before the next name's, so if this name is already
            // in the meeting it is the last participant.
            std::vector<Participant>& players = meetings[a.battle].players;
            // A name in two slots of one battle is one participant: its appearances follow
            // each other.
            if (players.empty() || players.back().name != name) {
                players.emplace_back();
                players.back().name = name;
            }
            Participant& p = players.back();
            p.attacker |= a.stance == "Attacker";
            p.defender |= a.stance == "Defender";
            p.won |= a.won;
            p.sums += a.sums;
        }
    }
    // players_ is a hash map, so participants arrive in no particular order and are put in order
    // by name.
    for (Meeting& m : meetings)
        std::sort(m.players.begin(), m.players.end(),
                  [](const Participant& a, const Participant& b) { return a.name < b.name; });
    // This must come last, as it breaks the match with battles_. Being stable, it leaves battles
    // that tie in the order their logs were added.
    std::stable_sort(meetings.begin(), meetings.end(), [](const Meeting& a, const Meeting& b) {
        return EarlierBattle(a.order, b.order);
    });
    return meetings;
}

std::vector<ClanStanding> Standings::Clans() const {
    std::vector<ClanStanding> table;
    table.reserve(clans_.size());
    for (const auto& [tag, clan] : clans_) {
        table.push_back(clan.row);
        table.back().members.assign(clan.members.begin(), clan.members.end());
    }
    std::sort(table.begin(), table.end(), ScoresBefore);
    return table;
}

template <typename Entries>
std::vector<UnitStanding> Standings::AllUnits(const Entries& entries) {
    // The hash map has no useful order, so pointers to its keys are sorted, which spares copying
    // the names. The units within an entry are already in order by type.
    std::vector<const std::string*> keys;
    keys.reserve(entries.size());
    for (const auto& [key, entry] : entries) keys.push_back(&key);
    std::sort(keys.begin(), keys.end(), [](const auto* a, const auto* b) { return *a < *b; });
    std::vector<UnitStanding> table;
    for (const std::string* key : keys)
        for (const auto& [type, row] : entries.at(*key).units) WithType(table, type, row);
    return table;
}

template <typename Entries>
std::vector<UnitStanding> Standings::UnitsOf(const Entries& entries, const std::string& key) {
    std::vector<UnitStanding> table;
    const auto found = entries.find(key);
    if (found == entries.end()) return table;
    for (const auto& [type, row] : found->second.units) WithType(table, type, row);
    return table;
}

std::vector<UnitStanding> Standings::PlayerUnits() const {
    return AllUnits(players_);
}

std::vector<UnitStanding> Standings::ClanUnits() const {
    return AllUnits(clans_);
}

std::vector<UnitStanding> Standings::UnitsOfPlayer(const std::string& name) const {
    return UnitsOf(players_, name);
}

std::vector<UnitStanding> Standings::UnitsOfClan(const std::string& tag) const {
    return UnitsOf(clans_, tag);
}

template <typename Entries>
std::vector<PlayerBattle> Standings::Battles(const Entries& entries, const std::string& key,
                                             const std::vector<RatingStep>& steps) const {
    std::vector<PlayerBattle> list;
    const auto found = entries.find(key);
    if (found == entries.end()) return list;
    std::unordered_map<std::size_t, Rating> after;
    // Keyed by battle index, so both rows of a name that fought one battle in two slots show the
    // same rating.
    for (const RatingStep& step : steps) after[step.battle] = step.after;
    list.reserve(found->second.battles.size());
    for (const Appearance& a : found->second.battles) {
        const BattleTexts& texts = battles_[a.battle];
        list.push_back({logs_[texts.log].file, texts.date, texts.time, texts.battleName, a.stance,
                        a.won, a.sums, std::nullopt});
        if (const auto rated = after.find(a.battle); rated != after.end())
            list.back().rating = rated->second;
    }
    return list;
}

std::vector<PlayerBattle> Standings::BattlesOf(const std::string& name) const {
    const std::shared_ptr<const SeasonRatings> ratings = Ratings();
    return Battles(players_, name, ratings->StepsOf(name));
}

std::vector<PlayerBattle> Standings::ClanBattlesOf(const std::string& tag) const {
    // No steps are passed, so a clan's battles come without a rating.
    return Battles(clans_, tag, {});
}

}  // namespace skald
