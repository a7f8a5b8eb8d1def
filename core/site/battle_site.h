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
// The same logs give the same bytes: no time stamps, every list in a fixed order.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"
#include "season/aliases.h"
#include "season/standings.h"

namespace skald {

// Where the site's files go: a folder (SiteFolder), or memory in the tests.
class SiteWriter {
public:
    virtual ~SiteWriter() = default;
    // Writes the file `path` of the site ("index.html", "battles/x.html"); false when it
    // could not be written.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
};

class BattleSite {
public:
    // The unit pictures are read from "unitbmp/" under `workingFolder` (UTF-8).
    BattleSite(SiteWriter& writer, Aliases aliases, std::string workingFolder);
    ~BattleSite();

    // Reads the log at `path`, writes its page and adds it to the standings. A log that
    // cannot be read has no page; the standings list it as failed.
    void AddLog(const std::string& path);
    // Writes the index and the page of every player and clan. False when any file of the
    // site could not be written.
    bool Finish();

    const Standings& StandingsSoFar() const { return standings_; }
    bool WriteFailed() const { return writeFailed_; }

private:
    struct Battle {
        std::string page;  // "battles/x.html"
        std::string file;  // the path as given
        std::string date, time, battleName, winners;
        std::vector<std::string> players;  // UTF-8, as the log names them
    };

    std::string BattlePage(const std::string& path, const std::vector<ReadWarning>& warnings);
    std::string ArmyHtml(int slot);
    std::optional<std::string> Picture(const std::string& unitType);
    std::string PlayerPage(const PlayerStanding& player);
    std::string ClanPage(const ClanStanding& clan);
    std::string IndexPage();
    std::string BattlesOfHtml(const std::vector<PlayerBattle>& battles, std::string_view title);
    std::string PageOfBattle(const std::string& file) const;
    void Write(const std::string& path, std::string_view bytes);

    SiteWriter& writer_;
    std::string workingFolder_;
    Standings standings_;
    std::unique_ptr<BattleRecords> records_;
    std::vector<Battle> battles_;
    std::map<std::string, std::string> pageOfFile_;
    std::set<std::string> pagesTaken_;
    std::map<std::string, std::optional<std::string>> pictures_;  // unit type: its file, if any
    bool writeFailed_ = false;
};

// The page of a player (`players/<slug>.html`) and of a clan, from the site's top folder.
std::string PlayerPagePath(std::string_view name);
std::string ClanPagePath(std::string_view tag);

}  // namespace skald
