#include "site/battle_site.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "battle/battle_log.h"
#include "read/file_bytes.h"
#include "read/ordered_pool.h"
#include "read/windows_1252.h"
#include "season/battle_digest.h"
#include "season/clan_rating.h"
#include "season/meetings.h"
#include "season/standings_cells.h"
#include "site/battle_page.h"
#include "site/clan_page.h"
#include "site/page_cut.h"
#include "site/player_page.h"
#include "site/site_html.h"

namespace skald {

namespace {

// A battle's texts longer than this are copied whole while the pages of its players and clans
// are made: such pages are made one at a time, so that a huge text is held twice at most.
constexpr std::size_t kLongTextBytes = std::size_t{64} << 10;

// The longest text the digest of a battle holds.
std::size_t LongestText(const LogDigest& log) {
    std::size_t longest =
        std::max({log.date.size(), log.time.size(), log.battleName.size(), log.victoryFor.size()});
    for (const ArmyDigest& army : log.armies) {
        longest = std::max({longest, army.name.size(), army.stance.size()});
        for (const UnitOutcome& unit : army.units)
            longest = std::max(longest, unit.unitType.size());
    }
    return longest;
}

// Where each player fought among the meetings: the indexes of its meetings, in their order.
using MeetingsByPlayer = std::unordered_map<std::string_view, std::vector<std::size_t>>;

MeetingsByPlayer ByPlayer(const std::vector<Meeting>& meetings) {
    MeetingsByPlayer byPlayer;
    for (std::size_t i = 0; i < meetings.size(); ++i)
        for (const Participant& p : meetings[i].players) byPlayer[p.name].push_back(i);
    return byPlayer;
}

// The meetings `name` fought, in the season's order: all that its rivals and partners are
// counted from, so that a player's page reads its own battles rather than every battle of the
// season.
std::vector<Meeting> MeetingsOf(const std::vector<Meeting>& meetings,
                                const MeetingsByPlayer& byPlayer, const std::string& name) {
    std::vector<Meeting> own;
    const auto found = byPlayer.find(name);
    if (found == byPlayer.end()) return own;
    own.reserve(found->second.size());
    for (const std::size_t i : found->second) own.push_back(meetings[i]);
    return own;
}

std::unordered_map<std::string_view, std::size_t> RowsByName(
    const std::vector<PlayerStanding>& table) {
    std::unordered_map<std::string_view, std::size_t> rowOf;
    for (std::size_t r = 0; r < table.size(); ++r) rowOf.emplace(table[r].name, r);
    return rowOf;
}

// The rows of `clan`'s members in the standings' `table`, in its order: each clan's from its
// own members, not from every player of the season.
std::vector<PlayerStanding> MembersOf(
    const ClanStanding& clan, const std::vector<PlayerStanding>& table,
    const std::unordered_map<std::string_view, std::size_t>& rowOf) {
    std::vector<std::size_t> rows;
    rows.reserve(clan.members.size());
    for (const std::string& name : clan.members)
        if (const auto found = rowOf.find(name); found != rowOf.end())
            rows.push_back(found->second);
    std::sort(rows.begin(), rows.end());
    std::vector<PlayerStanding> members;
    members.reserve(rows.size());
    for (const std::size_t r : rows) members.push_back(table[r]);
    return members;
}

}  // namespace

BattleSite::BattleSite(SiteWriter& writer, Aliases aliases, std::string workingFolder)
    : writer_(writer),
      pictures_(writer, std::move(workingFolder)),
      standings_(std::move(aliases)),
      records_(std::make_unique<BattleRecords>()) {}

BattleSite::~BattleSite() = default;

void BattleSite::Write(const std::string& path, std::string_view bytes) {
    if (!writer_.Write(path, bytes)) writeFailed_ = true;
}

std::vector<ReadWarning> BattleSite::AddLog(const std::string& path) {
    return Add(Prepare(path, records_));
}

PreparedLog BattleSite::Prepare(const std::string& path, std::unique_ptr<BattleRecords>& scratch) {
    PreparedLog log;
    log.path = path;
    try {
        if (!scratch) scratch = std::make_unique<BattleRecords>();
        ReadInto(log, *scratch);
    } catch (const std::bad_alloc&) {
        scratch.reset();  // what the read held is given back; the next log starts afresh
        log = PreparedLog{};
        log.path = path;
        log.reason = std::string(kOutOfMemoryReason);
        return log;
    }
    if (!log.read) return log;
    // The page is made from records cut for the pages, small whatever the log held; should
    // memory run out all the same, the log stays counted and has no page.
    try {
        MakePage(log, *scratch);
    } catch (const std::bad_alloc&) {
        scratch.reset();
        log.pageMade = false;
        log.html = std::string();
    }
    return log;
}

std::vector<ReadWarning> BattleSite::Add(PreparedLog log) {
    if (!log.read) {
        standings_.AddFailure(log.path, log.reason);
        return {};
    }
    longestText_ = std::max(longestText_, LongestText(log.digest));
    standings_.Add(std::move(log.digest));
    if (!log.pageMade) {
        writeFailed_ = true;
        return std::move(log.warnings);
    }
    log.battle.page = PageFor(log.path);
    Write(log.battle.page, log.html);
    battles_.push_back(std::move(log.battle));
    return std::move(log.warnings);
}

// Reads the log into the records and takes its digest for the standings; `log.read` false
// (and its reason) when it could not be read.
void BattleSite::ReadInto(PreparedLog& log, BattleRecords& records) const {
    FileBytes file = ReadFileBytes(log.path);
    if (file.status != FileStatus::Read) {
        log.reason = std::move(file.reason);
        return;
    }
    // Each log from fresh records, as skald-report reads it.
    records.summary = BattleSummary{};
    CoreHost quiet;
    log.warnings = ReadBattleLogBytes(file.bytes, records, quiet);
    std::string().swap(file.bytes);  // the pages are written from the records
    // The standings take the log's texts over once its records are cut for the pages, so
    // that a huge value is held twice at most: in the records, then in the digest.
    log.digest = DigestBattle(log.path, records, log.warnings);
    CutForPages(records.summary);
    CutWrittenForPages(*records.players);
    log.read = true;
}

// The battle's page and its line in the index, from the records cut for the pages.
void BattleSite::MakePage(PreparedLog& log, const BattleRecords& records) {
    log.html =
        BattlePageHtml(records, log.path, log.warnings, standings_.AliasesApplied(), pictures_);
    const BattleSummary& s = records.summary;
    log.battle = IndexedBattle{{},
                               log.path,
                               DecodeWindows1252(s.date),
                               DecodeWindows1252(s.time),
                               DecodeWindows1252(s.battleName),
                               DecodeWindows1252(s.victoryFor),
                               {}};
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if ((*records.players)[slot].InUse())
            log.battle.players.push_back(DecodeWindows1252((*records.players)[slot].name));
    log.pageMade = true;
}

// "battles/<slug>.html" of the log's file name; "-2", "-3"... for a name already taken.
std::string BattleSite::PageFor(const std::string& path) {
    std::string_view name = LogFileName(path);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".log") name.remove_suffix(4);
    std::string page = "battles/" + SiteSlug(name) + ".html";
    for (int n = 2; !pagesTaken_.insert(page).second; ++n)
        page = "battles/" + SiteSlug(name) + "-" + std::to_string(n) + ".html";
    pageOfFile_.emplace(path, page);
    return page;
}

std::string BattleSite::PageOfBattle(const std::string& file) const {
    const auto found = pageOfFile_.find(file);
    return found == pageOfFile_.end() ? std::string() : found->second;
}

// The pages of `rows` made on `threads` threads by `page(row)` ({path, html}), written in the
// order of the rows.
template <typename Row, typename PageOfRow>
void BattleSite::WritePagesOf(const std::vector<Row>& rows, int threads, PageOfRow page) {
    auto maker = [&] { return [&](std::size_t i) { return page(rows[i]); }; };
    auto write = [&](std::size_t, const std::pair<std::string, std::string>& made) {
        Write(made.first, made.second);
        return true;
    };
    TakeInOrder(rows.size(), threads, maker, write, [] { return false; });
}

bool BattleSite::Finish(int threads) {
    // The pages left are made from the standings; the last log's records would only be held
    // beside them.
    records_.reset();
    if (longestText_ > kLongTextBytes) threads = 1;
    const PageOfLog pageOf = [this](const std::string& file) { return PageOfBattle(file); };
    const std::vector<Meeting> meetings = standings_.Meetings();
    const MeetingsByPlayer byPlayer = ByPlayer(meetings);
    const std::vector<PlayerStanding> table = standings_.Table();
    WritePagesOf(table, threads, [&](const PlayerStanding& p) {
        return std::pair(
            PlayerPagePath(p.name),
            PlayerPageHtml(p, standings_, MeetingsOf(meetings, byPlayer, p.name), pageOf));
    });
    const std::unordered_map<std::string_view, std::size_t> rowOf = RowsByName(table);
    WritePagesOf(RankedClans(standings_.Clans(), table), threads, [&](const ClanStanding& c) {
        return std::pair(ClanPagePath(c.name),
                         ClanPageHtml(c, MembersOf(c, table, rowOf), standings_, pageOf));
    });
    Write("index.html", IndexPageHtml(standings_, battles_, title_));
    return !WriteFailed();
}

}  // namespace skald
