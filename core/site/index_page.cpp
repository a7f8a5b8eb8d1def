/*
 * Builds the archive's index page out of the standings and the indexed battles. IndexPageHtml
 * takes the players' table, ranks the clans against it and orders the battles, then joins the
 * sections that the helpers return as HTML strings. The battles are passed around as pointers into
 * the caller's vector, so that vector must stay unchanged while the page is made. Tables and their
 * link callbacks share row numbers: the row a callback is asked about is looked up in the same
 * vector the rows were made from.
 */
#include "site/index_page.h"

#include <algorithm>
#include <iterator>

#include "battle/score_ratio.h"
#include "read/iso_date.h"
#include "read/text_rules.h"
#include "season/battle_series.h"
#include "season/clan_rating.h"
#include "season/standings_cells.h"
#include "season/standings_table.h"
#include "site/html_text.h"
#include "site/page_paths.h"
#include "site/site_html.h"

namespace skald {

namespace {

constexpr std::size_t kLeaders = 10;  // players on the index's leaderboard

std::string Count(long long n) {
    return NumberText(n);
}

// The battles in the order the score charts take them: by date, then time; those without a
// readable date last.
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

// Newest first; the battles without a readable date stay last, in the order given.
std::vector<const IndexedBattle*> NewestFirst(const std::vector<IndexedBattle>& battles) {
    std::vector<const IndexedBattle*> order = ByDate(battles);
    // ByDate puts the undated battles last, so the first undated one ends the dated part, and only
    // that part is turned around. Oldest-first A, B, C with an undated X after them becomes C, B,
    // A, X. When every battle has a date, the search gives end() and the whole list is reversed.
    const auto undated = std::find_if(order.begin(), order.end(), [](const IndexedBattle* b) {
        return IsoDate(b->date).empty();
    });
    std::reverse(order.begin(), undated);
    return order;
}

// A battle without a name goes by the file name of its log, so that its link has a text to click.
std::string BattleName(const IndexedBattle& b) {
    return b.battleName.empty() ? std::string(LogFileName(b.file)) : b.battleName;
}

// The first and last dates of the season, or one date when the two texts are equal, or nothing
// when no battle has a readable date. `byDate` must be oldest first, since the ends of the list
// are taken as the ends of the season; a newest-first list would give the span backwards.
std::string SeasonSpan(const std::vector<const IndexedBattle*>& byDate) {
    std::vector<const IndexedBattle*> dated;
    for (const IndexedBattle* b : byDate)
        if (!IsoDate(b->date).empty()) dated.push_back(b);
    if (dated.empty()) return {};
    const std::string& first = dated.front()->date;
    const std::string& last = dated.back()->date;
    return first == last ? first : first + " \u2013 " + last;
}

std::string CardsHtml(const Standings& standings, const std::vector<IndexedBattle>& battles,
                      const std::vector<const IndexedBattle*>& newest) {
    std::string html = "<div class=\"cards\">";
    html += CardHtml("Battles", Count(static_cast<long long>(battles.size())));
    html += CardHtml("Players", Count(static_cast<long long>(standings.Table().size())));
    html += CardHtml("Clans", Count(static_cast<long long>(standings.Clans().size())));
    // An archive with no battles has no latest one, and front() of an empty list would be
    // undefined. An undated battle can come first here only when none has a readable date.
    if (!newest.empty()) {
        const IndexedBattle& latest = *newest.front();
        html += CardHtml(
            "Latest battle", LinkHtml(latest.page, BattleName(latest)), true,
            HtmlEscaped(latest.date +
                        (latest.winners.empty() ? std::string() : ", won by " + latest.winners)));
    }
    return html + "</div>";
}

// A missing score gets the sort key -1, so that its cell still carries a number to sort by, while
// the text shown is left to ScoreText.
std::string ScoreCell(const std::optional<double>& score) {
    const std::string text = ScoreText(score, ".");
    return "<td data-sort=\"" + (score ? ScoreNumberText(score) : std::string("-1")) + "\">" +
           HtmlEscaped(text) + "</td>";
}

// `wide` marks a cell of a column that gives way on a phone; the column's Head must carry the same
// class, or heading and cells would no longer line up there.
std::string CountCell(long long n, bool wide = false) {
    return std::string(wide ? "<td class=\"wide\" data-sort=\"" : "<td data-sort=\"") +
           NumberText(n) + "\">" + NumberText(n) + "</td>";
}

std::string Head(std::string_view text, std::string_view cls = "") {
    return "<th scope=\"col\"" +
           (cls.empty() ? std::string() : " class=\"" + std::string(cls) + "\"") +
           "><button type=\"button\">" + HtmlEscaped(text) + "</button></th>";
}

// A rank of 0 or less means unranked: the cell is blank and its key 1e9 puts it after the real
// ranks in ascending order. Rank 3 has "3" as both key and text.
std::string RankCell(int rank) {
    const std::string text = rank > 0 ? NumberText(rank) : std::string();
    return "<td class=\"rank\" data-sort=\"" + (text.empty() ? "1e9" : text) + "\">" + text +
           "</td>";
}

// The key holds the ordinal in full precision, so that ratings which show alike can still be
// ordered. An unrated row is blank with the key -1e9, at the low end, because here a higher number
// is better, the reverse of RankCell.
std::string RatingCell(const std::optional<Rating>& rating) {
    return "<td data-sort=\"" + (rating ? FullPrecision(rating->Ordinal()) : "-1e9") + "\">" +
           (rating ? OrdinalText(*rating) : std::string()) + "</td>";
}

// The clans at a glance, ranked by their rating as the leaderboard ranks the players: rank,
// tag, rating, members, battles, won, War Belt score; on a phone the members, battles and
// won give way.
std::string ClansHtml(const std::vector<ClanStanding>& clans) {
    if (clans.empty()) return {};
    std::string html = HeadingHtml("h2", "Clans") +
                       "<p class=\"note\">A clan's rating is the mean of its members' "
                       "ratings.</p><div class=\"scroll\"><table class=\"sortable clans\">"
                       "<thead><tr>" +
                       Head("Rank") + Head("Clan", "text") + Head("Rating") +
                       Head("Members", "wide") + Head("Battles", "wide") + Head("Won", "wide") +
                       Head("War Belt score") + "</tr></thead><tbody>";
    // The rows keep the order of `clans`, which the caller has already ranked. The cells must
    // follow the order of the Heads above, with "wide" on the same three columns.
    for (const ClanStanding& c : clans)
        html += "<tr>" + RankCell(c.rank) + "<td class=\"text\">" +
                LinkHtml(ClanPagePath(c.name), c.name) + "</td>" + RatingCell(c.rating) +
                CountCell(static_cast<long long>(c.members.size()), true) +
                CountCell(c.battles, true) + CountCell(c.won, true) +
                ScoreCell(c.sums.WarBeltScore()) + "</tr>";
    return html + "</tbody></table></div>";
}

// The first players by rating: rank, name, rating, battles, won, War Belt score; on a phone
// the battles and the won give way so that the rest stays in view.
std::string LeaderboardHtml(const std::vector<PlayerStanding>& players) {
    std::string html = HeadingHtml("h2", "Leaderboard") +
                       "<div class=\"scroll\"><table class=\"sortable leaderboard\"><thead><tr>" +
                       Head("Rank") + Head("Player", "text") + Head("Rating") +
                       Head("Battles", "wide") + Head("Won", "wide") + Head("War Belt score") +
                       "</tr></thead><tbody>";
    // The loop stops at whichever comes first: 25 players give ten rows, 4 players give four.
    // Sorting in the browser can only rearrange these rows; the remaining players are in the full
    // standings.
    for (std::size_t i = 0; i < players.size() && i < kLeaders; ++i) {
        const PlayerStanding& p = players[i];
        html += "<tr>" + RankCell(p.rank) + "<td class=\"text\">" +
                LinkHtml(PlayerPagePath(p.name), p.name) + "</td>" + RatingCell(p.rating) +
                CountCell(p.battles, true) + CountCell(p.won, true) +
                ScoreCell(p.sums.WarBeltScore()) + "</tr>";
    }
    return html + "</tbody></table></div>";
}

// The clans' full table with their rank and rating, in the places the players' table has
// them.
StandingsTable RankedClansTable(const std::vector<ClanStanding>& clans) {
    // ClansTable must give one row per clan, in the order of `clans`, since the loop below pairs
    // rows and clans by index.
    StandingsTable table = ClansTable(clans);
    table.columns.insert(table.columns.begin(), {"Rank", "", FieldKind::Rank});
    // The offset 2 counts the Rank column just inserted: name, a, b becomes Rank, name, a, b and
    // then Rank, name, Rating, a, b. Swapping the two inserts would misplace the columns against
    // the fields built below.
    table.columns.insert(table.columns.begin() + 2, {"Rating", "rating", FieldKind::Rated});
    for (std::size_t r = 0; r < clans.size(); ++r) {
        std::vector<StandingsField>& fields = table.rows[r];
        std::vector<StandingsField> ranked;
        ranked.reserve(fields.size() + 2);
        // An unranked clan gets an empty field rather than a 0, which would sort ahead of rank 1.
        const std::optional<int> rank =
            clans[r].rank > 0 ? std::optional<int>(clans[r].rank) : std::nullopt;
        ranked.emplace_back(rank);
        // The name is moved from the front of the row, so each row needs at least one field. The
        // rest follow from the second field on, after the rating, to match the columns.
        ranked.push_back(std::move(fields.front()));
        ranked.emplace_back(clans[r].rating);
        std::move(fields.begin() + 1, fields.end(), std::back_inserter(ranked));
        fields = std::move(ranked);
    }
    return table;
}

// Every column of the standings of the players and of the clans, a click away.
std::string FullStandingsHtml(const std::vector<PlayerStanding>& players,
                              const std::vector<ClanStanding>& clans) {
    std::string html =
        "<details><summary>The full standings: every player and clan, every "
        "figure</summary>" +
        FilterBoxHtml();
    html += StandingsTableHtml(
        PlayersTable(players),
        [&](std::size_t r, std::size_t c) {
            // An empty path means the cell has no link. The paths need no "../" here, because the
            // index lies at the root of the site.
            return c == kPlayerNameColumn ? PlayerPagePath(players[r].name) : std::string();
        },
        "Players", true);
    html += StandingsTableHtml(
        RankedClansTable(clans),
        [&](std::size_t r, std::size_t c) {
            // The clan's name is in column 1, since RankedClansTable puts the rank in column 0.
            return c == 1 ? ClanPagePath(clans[r].name) : std::string();
        },
        "Clans", true);
    return html + "</details>";
}

// Each battle by its name first, so that a phone shows it without scrolling; the players
// last, given room to wrap into few lines.
std::string BattlesHtml(const std::vector<const IndexedBattle*>& newest) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(newest.size());
    for (const IndexedBattle* b : newest) {
        std::string names;
        for (const std::string& n : b->players) {
            // The separator goes before each name but the first, so "A" and "B" give "A, B" with
            // no comma left at the end.
            if (!names.empty()) names += ", ";
            names += n;
        }
        rows.push_back({BattleName(*b), b->date, b->time, b->winners, std::move(names)});
    }
    using enum TextColumn;
    return HeadingHtml("h2", "Battles") + TextTableHtml(
                                              {"Battle", "Date", "Time", "Winners", "Players"},
                                              rows, {Name, Date, Short, Short, List},
                                              [&](std::size_t r, std::size_t c) {
                                                  // The rows were filled from `newest` in order, so
                                                  // row r links to the page of newest[r]; sorting or
                                                  // filtering one without the other would send links
                                                  // to the wrong battles.
                                                  return c == 0 ? newest[r]->page : std::string();
                                              },
                                              "battles");
}

std::string ProblemsHtml(const std::vector<LogStatus>& logs) {
    std::vector<std::string> problems;
    // One log can give several lines, and each becomes a list item of its own. The lines are
    // gathered first so that the heading is left out when there are none.
    for (const LogStatus& log : logs)
        for (const std::string& line : LogProblemLines(log)) problems.push_back(line);
    if (problems.empty()) return {};
    std::string html = HeadingHtml("h2", kLogProblemsHeading) + "<ul>";
    for (const std::string& line : problems) html += "<li>" + HtmlEscaped(line) + "</li>";
    return html + "</ul>";
}

// No aliases give no paragraph at all; 1 gives "1 alias applied." and 3 give "3 aliases applied."
std::string AliasesHtml(const Aliases& aliases) {
    const std::size_t n = aliases.Count();
    if (!n) return {};
    return "<p>" + NumberText(static_cast<long long>(n)) + (n == 1 ? " alias" : " aliases") +
           " applied.</p>";
}

}  // namespace

std::string IndexPageHtml(const Standings& standings, const std::vector<IndexedBattle>& battles,
                          std::string_view title) {
    const std::vector<PlayerStanding> players = standings.Table();
    const std::vector<ClanStanding> clans = RankedClans(standings.Clans(), players);
    // These pointers lead into `battles`, not to copies, and are used until the page is returned.
    const std::vector<const IndexedBattle*> newest = NewestFirst(battles);
    const std::string body = CardsHtml(standings, battles, newest) + ClansHtml(clans) +
                             LeaderboardHtml(players) + FullStandingsHtml(players, clans) +
                             BattlesHtml(newest) + ProblemsHtml(standings.Logs()) +
                             AliasesHtml(standings.AliasesApplied());
    // The span needs the battles oldest first, so ByDate is called again instead of reusing
    // `newest`.
    return PageHtml({std::string(title), "", body, true, true, true, SeasonSpan(ByDate(battles))});
}

}  // namespace skald
