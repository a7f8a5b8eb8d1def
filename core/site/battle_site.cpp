#include "site/battle_site.h"

#include <new>

#include "battle/battle_log.h"
#include "read/file_bytes.h"
#include "read/windows_1252.h"
#include "season/battle_digest.h"
#include "season/standings_cells.h"
#include "site/battle_page.h"
#include "site/clan_page.h"
#include "site/page_cut.h"
#include "site/player_page.h"
#include "site/site_html.h"

namespace skald {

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
    std::vector<ReadWarning> warnings;
    try {
        if (!ReadAndCount(path, warnings)) return {};
    } catch (const std::bad_alloc&) {
        records_.reset();  // what the read held is given back; the next log starts afresh
        standings_.AddFailure(path, std::string(kOutOfMemoryReason));
        return {};
    }
    // The page is made from records cut for the pages, small whatever the log held; should
    // memory run out all the same, the log stays counted and has no page.
    try {
        std::string html =
            BattlePageHtml(*records_, path, warnings, standings_.AliasesApplied(), pictures_);
        const std::string page = PageFor(path);
        IndexBattle(path, page);
        Write(page, html);
    } catch (const std::bad_alloc&) {
        records_.reset();
        writeFailed_ = true;
    }
    return warnings;
}

// Reads the log into the records and adds it to the standings; false when it could not be
// read (the standings list it as failed).
bool BattleSite::ReadAndCount(const std::string& path, std::vector<ReadWarning>& warnings) {
    FileBytes file = ReadFileBytes(path);
    if (file.status != FileStatus::Read) {
        standings_.AddFailure(path, file.reason);
        return false;
    }
    // Each log from fresh records, as skald-report reads it.
    if (!records_) records_ = std::make_unique<BattleRecords>();
    records_->summary = BattleSummary{};
    CoreHost quiet;
    warnings = ReadBattleLogBytes(file.bytes, *records_, quiet);
    std::string().swap(file.bytes);  // the pages are written from the records
    // The standings take the log's texts over once its records are cut for the pages, so
    // that a huge value is held twice at most: in the records, then in the digest.
    LogDigest digest = DigestBattle(path, *records_, warnings);
    CutForPages(records_->summary);
    for (PlayerRecord& player : *records_->players) CutForPages(player);
    standings_.Add(std::move(digest));
    return true;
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

void BattleSite::IndexBattle(const std::string& path, const std::string& page) {
    const BattleSummary& s = records_->summary;
    IndexedBattle battle{page,
                         path,
                         DecodeWindows1252(s.date),
                         DecodeWindows1252(s.time),
                         DecodeWindows1252(s.battleName),
                         DecodeWindows1252(s.victoryFor),
                         {}};
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if ((*records_->players)[slot].InUse())
            battle.players.push_back(DecodeWindows1252((*records_->players)[slot].name));
    battles_.push_back(std::move(battle));
}

std::string BattleSite::PageOfBattle(const std::string& file) const {
    const auto found = pageOfFile_.find(file);
    return found == pageOfFile_.end() ? std::string() : found->second;
}

bool BattleSite::Finish() {
    // The pages left are made from the standings; the last log's records would only be held
    // beside them.
    records_.reset();
    const PageOfLog pageOf = [this](const std::string& file) { return PageOfBattle(file); };
    for (const PlayerStanding& p : standings_.Table())
        Write(PlayerPagePath(p.name), PlayerPageHtml(p, standings_, pageOf));
    for (const ClanStanding& c : standings_.Clans())
        Write(ClanPagePath(c.name), ClanPageHtml(c, standings_, pageOf));
    Write("index.html", IndexPageHtml(standings_, battles_));
    return !WriteFailed();
}

}  // namespace skald
