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
#include "season/standings.h"
#include "site/index_page.h"
#include "site/page_paths.h"
#include "site/site_writer.h"
#include "site/unit_pictures.h"

namespace skald {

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
    // Writes the index and the page of every player and clan. False when any file of the
    // site could not be written.
    bool Finish();

    const Standings& StandingsSoFar() const { return standings_; }

private:
    bool WriteFailed() const { return writeFailed_ || pictures_.WriteFailed(); }
    bool ReadAndCount(const std::string& path, std::vector<ReadWarning>& warnings);
    std::string PageFor(const std::string& path);
    void IndexBattle(const std::string& path, const std::string& page);
    std::string PageOfBattle(const std::string& file) const;
    void Write(const std::string& path, std::string_view bytes);

    SiteWriter& writer_;
    UnitPictures pictures_;
    Standings standings_;
    std::unique_ptr<BattleRecords> records_;
    std::vector<IndexedBattle> battles_;
    std::map<std::string, std::string> pageOfFile_;
    std::set<std::string> pagesTaken_;
    bool writeFailed_ = false;
};

}  // namespace skald
