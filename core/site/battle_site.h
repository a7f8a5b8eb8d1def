// A battle archive a clan can publish: static web pages written from battle logs, which any
// web host (or a folder opened in a browser) serves with no program running.
//
//   index.html          the standings of the players and of the clans, and the battles by date
//   battles/<x>.html    one battle: its summary, every army with its unit pictures and the
//                       fates of its soldiers, the War Belt report
//   players/<x>.html    one player: the battles, the units across them, the scores as a chart
//   clans/<x>.html      one clan: the same, and its members
//   pictures/<x>.png    the unit pictures of the working folder's unitbmp/, once each
//
// The same logs give the same bytes: no time stamps, every list in a fixed order. BattleSite
// reads the logs and hands each page to its writer (battle_page, player_page, clan_page,
// index_page).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"
#include "season/aliases.h"
#include "season/battle_digest.h"
#include "season/standings.h"
#include "site/index_page.h"
#include "site/locked_writer.h"
#include "site/page_paths.h"
#include "site/site_writer.h"
#include "site/unit_pictures.h"

namespace skald {

// A log read and its battle's page made, on any thread, to be added in the order of the logs.
struct PreparedLog {
    std::string path;
    bool read = false;
    std::string reason;  // why it could not be read
    LogDigest digest;
    std::vector<ReadWarning> warnings;  // of the read, as the page tells them
    bool pageMade = false;  // false when memory ran out for the page: it is counted, unshown
    std::string html;
    IndexedBattle battle;  // its line in the index, but for the page's path
};

class BattleSite {
public:
    // The unit pictures are read from "unitbmp/" under `workingFolder` (UTF-8).
    BattleSite(SiteWriter& writer, Aliases aliases, std::string workingFolder);
    ~BattleSite();

    // Reads the log at `path`, writes its page and adds it to the standings. A log that
    // cannot be read has no page; the standings list it as failed, also when memory ran out
    // for its read (kOutOfMemoryReason), and the next log is read as usual. Returns the log's
    // read warnings.
    std::vector<ReadWarning> AddLog(const std::string& path);
    // AddLog in two steps: the read and the page, on any thread and on several at once,
    // into `scratch` (records the thread reuses; reset when memory runs out); then, on the
    // thread that owns the site, in the order of the logs, the log added and its page written.
    PreparedLog Prepare(const std::string& path, std::unique_ptr<BattleRecords>& scratch);
    std::vector<ReadWarning> Add(PreparedLog log);
    // Writes the index and the page of every player and clan, made on `threads` threads (the
    // same bytes whatever their number). False when any file of the site could not be
    // written.
    bool Finish(int threads = 1);

    const Standings& StandingsSoFar() const { return standings_; }

private:
    bool WriteFailed() const { return writeFailed_ || pictures_.WriteFailed(); }
    void ReadInto(PreparedLog& log, BattleRecords& records) const;
    void MakePage(PreparedLog& log, const BattleRecords& records);
    std::string PageFor(const std::string& path);
    std::string PageOfBattle(const std::string& file) const;
    template <typename Row, typename PageOfRow>
    void WritePagesOf(const std::vector<Row>& rows, int threads, PageOfRow page);
    void Write(const std::string& path, std::string_view bytes);

    LockedWriter writer_;
    UnitPictures pictures_;
    Standings standings_;
    std::unique_ptr<BattleRecords> records_;
    std::vector<IndexedBattle> battles_;
    std::map<std::string, std::string> pageOfFile_;
    std::set<std::string> pagesTaken_;
    bool writeFailed_ = false;
    std::size_t longestText_ = 0;  // of the battles added
};

}  // namespace skald
