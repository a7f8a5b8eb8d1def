/*
 * Renders the finished record of two players in one of two forms, without counting anything again.
 * The text form writes two sentences, then lays the battles out as a table of fixed-width columns.
 * The JSON form carries the same counts and battles, but hands over names and other texts as
 * stored, while the text form passes them through Printable first. Index 0 and index 1 mean the
 * same two players in the names, stances, wins and scores.
 */
#include "versus_report.h"

#include <string>
#include <vector>

#include "battle/fixed_width_table.h"
#include "battle/score_ratio.h"
#include "read/text_rules.h"
#include "season/log_counts.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

std::string Possessive(const std::string& name) {
    return name + "'s";
}

std::string AgainstLine(const VersusRecord& r) {
    return r.names[0] + " against " + r.names[1] + ": " + CountedText(r.against, "battle") + ", " +
           NumberText(r.wonAgainst[0]) + " won by " + Possessive(r.names[0]) + " side, " +
           NumberText(r.wonAgainst[1]) + " by " + Possessive(r.names[1]);
}

std::string TogetherLine(const VersusRecord& r) {
    return r.names[0] + " beside " + r.names[1] + ": " + CountedText(r.together, "battle") + ", " +
           NumberText(r.wonTogether) + " won";
}

// In a battle fought together the flag of player 0 alone decides between "both" and "neither". In
// a battle against each other, "neither" means that no flag is set, so such a battle names no
// winner.
std::string WinnerText(const VersusRecord& r, const VersusBattle& b) {
    if (b.relation == Relation::Together) return b.won[0] ? "both" : "neither";
    if (b.won[0]) return r.names[0];
    if (b.won[1]) return r.names[1];
    return "neither";
}

}  // namespace

void WriteVersusText(const VersusRecord& r, std::string_view separator, std::ostream& out) {
    out << Printable(AgainstLine(r)) << '\n' << Printable(TogetherLine(r)) << '\n';
    // Without battles the text ends after the two sentences, with no blank line and no table
    // heading.
    if (r.battles.empty()) return;
    std::vector<std::vector<std::string>> rows{{"Date", "Time", "Battle", r.names[0], r.names[1],
                                                "Won by", Possessive(r.names[0]) + " score",
                                                Possessive(r.names[1]) + " score", "Log"}};
    // One entry per column in the order of the heading row above; a new column needs its place in
    // the heading, here and in each battle's row.
    const std::vector<Align> aligns = {Align::Left,  Align::Left,  Align::Left,
                                       Align::Left,  Align::Left,  Align::Left,
                                       Align::Right, Align::Right, Align::Left};
    for (const VersusBattle& b : r.battles)
        rows.push_back({b.date, b.time, b.battleName, b.stances[0], b.stances[1], WinnerText(r, b),
                        ScoreText(b.warBeltScores[0], separator),
                        ScoreText(b.warBeltScores[1], separator), b.file});
    // Done before the layout, heading included since it holds the players' names: a line break
    // inside a cell would otherwise split its row in two.
    for (std::vector<std::string>& row : rows)
        for (std::string& cell : row) cell = Printable(cell);
    out << '\n';
    for (const std::string& line : FixedWidthLines(rows, aligns)) out << line << '\n';
}

Json VersusJson(const VersusRecord& r) {
    Json battles = Json::array();
    for (const VersusBattle& b : r.battles)
        battles.push_back(
            {{"file", b.file},
             {"date", b.date},
             {"time", b.time},
             {"battleName", b.battleName},
             {"relation", b.relation == Relation::Together ? "together" : "against"},
             {"stances", {b.stances[0], b.stances[1]}},
             {"won", {b.won[0], b.won[1]}},
             {"warBeltScores", {ScoreJson(b.warBeltScores[0]), ScoreJson(b.warBeltScores[1])}}});
    // With no battles, "battles" is still present as an empty array, because it was made as an
    // array before the loop.
    return {{"players", {r.names[0], r.names[1]}},
            {"against", {{"battles", r.against}, {"won", {r.wonAgainst[0], r.wonAgainst[1]}}}},
            {"together", {{"battles", r.together}, {"won", r.wonTogether}}},
            {"battles", std::move(battles)}};
}

}  // namespace skald::cli
