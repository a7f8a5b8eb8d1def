/*
 * Turns a Standings into text, JSON or CSV. TablesOf picks the tables of the view, and the three
 * writers walk the same columns and rows, differing in how they make a cell: CellText for the
 * terminal, FieldJson for a document, FieldCsv for a line. The text and JSON forms add the logs
 * and the alias file, which the CSV leaves out so that it stays a plain table.
 */
#include "standings_report.h"

#include <string>
#include <variant>
#include <vector>

#include "battle/fixed_width_table.h"
#include "battle/score_ratio.h"
#include "battle/unit_csv.h"
#include "read/text_rules.h"
#include "season/standings_cells.h"
#include "season/standings_table.h"
#include "terminal_text.h"

namespace skald::cli {

namespace {

// The tables of a view, each with the JSON member that holds it.
struct NamedTable {
    // Views a string literal, so it needs no owner. WriteStandingsCsv also compares it to tell the
    // clans' rows from the players', so renaming a member means changing that test too.
    std::string_view member;
    StandingsTable table;
};

// The tables are moved into the list, never copied from a list of braces: a table of units
// may hold texts as long as the logs made them.
std::vector<NamedTable> TablesOf(const Standings& standings, StandingsBy by) {
    std::vector<NamedTable> tables;
    switch (by) {
        case StandingsBy::Clan:
            tables.push_back({"clans", ClansTable(standings.Clans())});
            break;
        case StandingsBy::Unit:
            tables.push_back(
                {"playerUnits", UnitsTable(standings.PlayerUnits(), UnitOwner::Player)});
            tables.push_back({"clanUnits", UnitsTable(standings.ClanUnits(), UnitOwner::Clan)});
            break;
        case StandingsBy::Player:
            tables.push_back({"players", PlayersTable(standings.Table())});
            break;
    }
    return tables;
}

// Decides the alignment in WriteTextTable: texts and lists of names go left, counts, scores, ranks
// and ratings go right.
bool IsText(const StandingsColumn& column) {
    return column.kind == FieldKind::Text || column.kind == FieldKind::Names;
}

// A missing rating becomes null and not a missing member, so the key stays in the row.
Json RatingJson(const std::optional<Rating>& rating) {
    if (!rating) return nullptr;
    return {{"mu", rating->mu}, {"sigma", rating->sigma}, {"ordinal", rating->Ordinal()}};
}

// The most of one text a terminal's table shows, in characters: no name of a log the game
// writes comes near it, and a hostile one of megabytes would otherwise widen every line of
// its table to its own width.
constexpr std::size_t kTextCellLimit = 4096;

// Shortening comes before Printable, so that Printable works on a bounded text however long the
// name was. A string is read in place from the field; the other kinds go through FieldText, which
// needs the separator for scores.
std::string CellText(const StandingsField& field, std::string_view separator) {
    if (const auto* text = std::get_if<std::string>(&field))
        return Printable(Shortened(*text, kTextCellLimit));
    return Printable(Shortened(FieldText(field, separator), kTextCellLimit));
}

// The headings are row 0, so they are laid out together with the cells: three players make four
// rows. The whole table is gathered before a line is written, since a column's width depends on
// all its cells.
void WriteTextTable(const StandingsTable& table, std::string_view separator, std::ostream& out) {
    std::vector<std::vector<std::string>> rows(1);
    std::vector<Align> aligns;
    for (const StandingsColumn& column : table.columns) {
        rows[0].emplace_back(column.heading);
        aligns.push_back(IsText(column) ? Align::Left : Align::Right);
    }
    for (const std::vector<StandingsField>& fields : table.rows) {
        // The reference is good only until the next emplace_back, which may move the rows, so it
        // must not be kept beyond this turn of the loop.
        std::vector<std::string>& row = rows.emplace_back();
        for (const StandingsField& field : fields) row.push_back(CellText(field, separator));
    }
    for (const std::string& line : FixedWidthLines(rows, aligns)) out << line << '\n';
}

// The first line as it stands, the lines under it indented.
void WriteIndented(const std::vector<std::string>& lines, std::ostream& out) {
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i == 0 ? "" : "  ") << lines[i] << '\n';
}

Json FieldJson(const StandingsField& field) {
    // The variant's index is read as a FieldKind, so the enumerators must stand in the order of
    // the variant's alternatives. If the two drift apart, std::get throws std::bad_variant_access.
    switch (static_cast<FieldKind>(field.index())) {
        case FieldKind::Count:
            return std::get<long long>(field);
        case FieldKind::Score:
            return ScoreJson(std::get<std::optional<double>>(field));
        case FieldKind::Names:
            return std::get<std::vector<std::string>>(field);
        case FieldKind::Rated:
            return RatingJson(std::get<std::optional<Rating>>(field));
        case FieldKind::Rank: {
            const std::optional<int> rank = std::get<std::optional<int>>(field);
            // Both arms are made Json because the conditional operator needs one common type.
            return rank ? Json(*rank) : Json(nullptr);
        }
        // Text leaves the switch for the return at the end, which gives every path through the
        // function a value.
        case FieldKind::Text:
            break;
    }
    return std::get<std::string>(field);
}

// Starts as an array, so a table without rows is written as [] and not null. A column with an
// empty key has no member here. No row may have more fields than the table has columns, as the
// index into the columns is unchecked.
Json TableJson(const StandingsTable& table) {
    Json rows = Json::array();
    for (const std::vector<StandingsField>& fields : table.rows) {
        Json row = Json::object();
        for (std::size_t c = 0; c < fields.size(); ++c)
            if (!table.columns[c].key.empty())
                row[std::string(table.columns[c].key)] = FieldJson(fields[c]);
        rows.push_back(std::move(row));
    }
    return rows;
}

Json WarningsJson(const std::vector<ReadWarning>& warnings) {
    Json list = Json::array();
    for (const ReadWarning& w : warnings)
        list.push_back({{"line", w.line}, {"message", w.message}});
    return list;
}

const char* OutcomeName(LogOutcome outcome) {
    switch (outcome) {
        case LogOutcome::Read:
            return "read";
        case LogOutcome::Warned:
            return "warned";
        case LogOutcome::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumerators handled above.
    return "";
}

}  // namespace

void WriteStandingsText(const Standings& standings, std::string_view separator, std::ostream& out,
                        const StandingsReportOf& of) {
    bool first = true;
    for (const NamedTable& named : TablesOf(standings, of.by)) {
        if (!first) out << '\n';
        first = false;
        WriteTextTable(named.table, separator, out);
    }

    // Set by the first log that has lines to show, so the heading appears once, and not at all
    // when no log has a problem.
    bool headed = false;
    for (const LogStatus& log : standings.Logs()) {
        const std::vector<std::string> lines = LogProblemLines(log, LogNaming::Path);
        if (lines.empty()) continue;
        if (!headed) out << '\n' << kLogProblemsHeading << '\n';
        headed = true;
        WriteIndented(lines, out);
    }
    // The pointer is null by default and is tested first; a file that was looked for but not read
    // adds nothing.
    if (of.aliases && of.aliases->Read()) {
        out << '\n';
        WriteIndented(AliasFileLines(*of.aliases, LogNaming::Path), out);
    }
    out << '\n' << LogCountsText(standings.Counts()) << '\n';
}

Json StandingsJson(const Standings& standings, const StandingsReportOf& of) {
    Json document = Json::object();
    for (const NamedTable& named : TablesOf(standings, of.by))
        document[std::string(named.member)] = TableJson(named.table);
    Json logs = Json::array();
    // The count stands beside the warnings because the list holds only the first ones.
    for (const LogStatus& log : standings.Logs())
        logs.push_back({{"file", log.file},
                        {"status", OutcomeName(log.outcome)},
                        {"reason", log.reason},
                        {"warnings", WarningsJson(log.firstWarnings)},
                        {"warningCount", log.warningCount}});
    document["logs"] = std::move(logs);
    const LogCounts& counts = standings.Counts();
    document["logsRead"] = counts.read;
    document["logsWithWarnings"] = counts.withWarnings;
    document["logsFailed"] = counts.failed;
    // Without an applied alias file the member is absent, not null.
    if (of.aliases && of.aliases->Read())
        document["aliases"] = {{"file", of.aliases->path},
                               {"count", of.aliases->aliases.Count()},
                               {"warnings", WarningsJson(of.aliases->warnings)}};
    return document;
}

void WriteStandingsCsv(const Standings& standings, std::ostream& out, const StandingsReportOf& of) {
    const std::vector<NamedTable> tables = TablesOf(standings, of.by);
    const bool owned = of.by == StandingsBy::Unit;
    std::vector<std::string> header;
    if (owned) header.emplace_back("owner");
    // The header comes from the first table alone, so both tables of the unit view must have the
    // same columns. front() is valid because TablesOf gives at least one table for each view.
    for (const StandingsColumn& column : tables.front().table.columns)
        for (std::string& key : ColumnCsvKeys(column)) header.push_back(std::move(key));
    out << CsvLine(header);
    for (const NamedTable& named : tables) {
        const char* owner = named.member == "clanUnits" ? "clan" : "player";
        for (const std::vector<StandingsField>& fields : named.table.rows) {
            std::vector<std::string> line;
            if (owned) line.emplace_back(owner);
            for (std::size_t c = 0; c < fields.size(); ++c) {
                // The header loop has no such test, so ColumnCsvKeys must give no key for a column
                // like this. For the others it must give as many keys as FieldCsv gives texts, or
                // the cells after them shift under the wrong headings.
                if (named.table.columns[c].key.empty()) continue;
                for (std::string& text : FieldCsv(fields[c])) line.push_back(std::move(text));
            }
            out << CsvLine(line);
        }
    }
}

}  // namespace skald::cli
