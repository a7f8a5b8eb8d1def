#include "site/index_page.h"

#include "read/text_rules.h"
#include "season/battle_series.h"
#include "season/standings_cells.h"
#include "season/standings_table.h"
#include "site/html_text.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

std::string StandingsHtml(const Standings& standings) {
    const std::vector<PlayerStanding> players = standings.Table();
    const std::vector<ClanStanding> clans = standings.Clans();
    std::string html = FilterBoxHtml() + HeadingHtml("h2", "Players");
    html += StandingsTableHtml(
        PlayersTable(players),
        [&](std::size_t r, std::size_t c) {
            return c == kPlayerNameColumn ? PlayerPagePath(players[r].name) : std::string();
        },
        "", true);
    html += HeadingHtml("h2", "Clans");
    html += StandingsTableHtml(
        ClansTable(clans),
        [&](std::size_t r, std::size_t c) {
            return c == 0 ? ClanPagePath(clans[r].name) : std::string();
        },
        "", true);
    return html;
}

// The battles in the order the score charts take them: by date, then time.
std::vector<const IndexedBattle*> ByDate(const std::vector<IndexedBattle>& battles) {
    std::vector<PlayerBattle> dated;
    for (const IndexedBattle& b : battles) {
        PlayerBattle battle;
        battle.date = b.date;
        battle.time = b.time;
        dated.push_back(std::move(battle));
    }
    std::vector<const IndexedBattle*> byDate;
    for (const ScorePoint& p : ScoreSeries(dated)) byDate.push_back(&battles[p.battle]);
    return byDate;
}

std::string BattlesHtml(const std::vector<IndexedBattle>& battles) {
    const std::vector<const IndexedBattle*> byDate = ByDate(battles);
    std::vector<std::vector<std::string>> rows;
    for (const IndexedBattle* b : byDate) {
        std::string names;
        for (const std::string& n : b->players) names += (names.empty() ? "" : ", ") + n;
        rows.push_back({b->date, b->time,
                        b->battleName.empty() ? std::string(LogFileName(b->file)) : b->battleName,
                        b->winners, names});
    }
    return HeadingHtml("h2", "Battles") +
           TextTableHtml({"Date", "Time", "Battle", "Winners", "Players"}, rows, 5,
                         [&](std::size_t r, std::size_t c) {
                             return c == 2 ? byDate[r]->page : std::string();
                         });
}

std::string ProblemsHtml(const std::vector<LogStatus>& logs) {
    std::vector<std::string> problems;
    for (const LogStatus& log : logs)
        for (const std::string& line : LogProblemLines(log)) problems.push_back(line);
    if (problems.empty()) return {};
    std::string html = HeadingHtml("h2", kLogProblemsHeading) + "<ul>";
    for (const std::string& line : problems) html += "<li>" + HtmlEscaped(line) + "</li>";
    return html + "</ul>";
}

std::string AliasesHtml(const Aliases& aliases) {
    const std::size_t n = aliases.Count();
    if (!n) return {};
    return "<p>" + NumberText(static_cast<long long>(n)) + (n == 1 ? " alias" : " aliases") +
           " applied.</p>";
}

}  // namespace

std::string IndexPageHtml(const Standings& standings, const std::vector<IndexedBattle>& battles) {
    const std::string body = StandingsHtml(standings) + BattlesHtml(battles) +
                             ProblemsHtml(standings.Logs()) +
                             AliasesHtml(standings.AliasesApplied());
    return PageHtml({"Battle archive", "", body, true, true});
}

}  // namespace skald
