/*
 * Turns player, clan and unit standings into tables, and single fields into text for people, text
 * for CSV or a number to sort by. A row is matched to its columns by place alone, so the column
 * arrays and the functions that fill the rows must keep one order. The table builders assemble
 * both from shared pieces, then insert or append what only their table has. The field functions
 * see no column: they tell the kind from the variant's index, which must follow FieldKind's order.
 */
#include "season/standings_table.h"

#include <charconv>
#include <limits>

#include "battle/score_ratio.h"
#include "read/text_rules.h"

namespace skald {

namespace {

using enum FieldKind;

// The figures every row has, after its name.
constexpr StandingsColumn kSideColumns[] = {
    {"Battles", "battles", Count},
    {"Attacker", "asAttacker", Count},
    {"Defender", "asDefender", Count},
    {"Won", "won", Count},
};
// The same five, in the same order, as AddSums appends; every table here uses them.
constexpr StandingsColumn kSumColumns[] = {
    {"Cost", "cost", Count},
    {"Worth", "worth", Count},
    {"Vict. worth", "victoriousWorth", Count},
    {"Battle score", "battleScore", Score},
    {"War Belt score", "warBeltScore", Score},
};
// UnitsTable fills these after the owner's name. The five from Victorious to Dead take the entries
// of a unit's fates in their stored order.
constexpr StandingsColumn kUnitColumns[] = {
    {"Unit", "unitType", Text},      {"Units", "units", Count},
    {"Soldiers", "soldiers", Count}, {"Victorious", "victorious", Count},
    {"Withdrew", "withdrew", Count}, {"Routed", "routed", Count},
    {"Captured", "captured", Count}, {"Dead", "dead", Count},
};

// The two scores are worked out here from the sums and go in as optionals, so a missing one stays
// an empty Score field and the row keeps its width.
void AddSums(std::vector<StandingsField>& fields, const ArmySums& sums) {
    fields.insert(fields.end(), {sums.cost, sums.worth, sums.victoriousWorth, sums.BattleScore(),
                                 sums.WarBeltScore()});
}

// Name, four counts and five sums: ten fields, matching SideColumns. The casts make each count the
// variant's long long, the alternative that is read as Count.
std::vector<StandingsField> SideFields(const PlayerStanding& p) {
    std::vector<StandingsField> fields{
        p.name, static_cast<long long>(p.battles), static_cast<long long>(p.asAttacker),
        static_cast<long long>(p.asDefender), static_cast<long long>(p.won)};
    AddSums(fields, p.sums);
    return fields;
}

// Widens the ten fields of SideFields to the twelve of PlayersTable.
std::vector<StandingsField> RankedFields(const PlayerStanding& p) {
    std::vector<StandingsField> fields = SideFields(p);
    // A rank of 0 or less means no place and becomes an empty field. The explicit optional<int>
    // selects the Rank alternative; a plain whole number would be read as a Count.
    fields.insert(fields.begin(), p.rank > 0 ? std::optional<int>(p.rank) : std::nullopt);
    // Counted after the rank went in: rank is at 0, name at 1, so the rating lands at 2, before
    // the battles. Swapping the two inserts would put the rating one place too far right.
    fields.insert(fields.begin() + 2, p.rating);
    return fields;
}

// Gives the columns for a row of SideFields; the caller names the first, as a player's name or a
// clan's tag.
std::vector<StandingsColumn> SideColumns(StandingsColumn name) {
    std::vector<StandingsColumn> columns{name};
    columns.insert(columns.end(), std::begin(kSideColumns), std::end(kSideColumns));
    columns.insert(columns.end(), std::begin(kSumColumns), std::end(kSumColumns));
    return columns;
}

std::string Joined(const std::vector<std::string>& names, std::string_view between) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += between;
        text += name;
    }
    return text;
}

}  // namespace

StandingsTable PlayersTable(const std::vector<PlayerStanding>& players) {
    StandingsTable table{SideColumns({"Player", "name", Text}), {}};
    // The empty key keeps the rank out of ColumnCsvKeys, but FieldCsv still gives a text for its
    // field. A CSV writer must therefore skip the field by its column's key, or the rows outgrow
    // the header.
    table.columns.insert(table.columns.begin(), {"Rank", "", Rank});
    // The same two inserts, in the same order, as in RankedFields; change them together.
    table.columns.insert(table.columns.begin() + 2, {"Rating", "rating", Rated});
    for (const PlayerStanding& p : players) table.rows.push_back(RankedFields(p));
    return table;
}

StandingsTable ClansTable(const std::vector<ClanStanding>& clans) {
    StandingsTable table{SideColumns({"Clan", "tag", Text}), {}};
    table.columns.push_back({"Members", "members", Names});
    for (const ClanStanding& clan : clans) {
        table.rows.push_back(SideFields(clan));
        // The members go last, where their column was appended, and as one field however many
        // there are.
        table.rows.back().emplace_back(clan.members);
    }
    return table;
}

// Takes the units by value because it empties their texts into the rows; a caller done with its
// list can move it in and save the copy.
StandingsTable UnitsTable(std::vector<UnitStanding> units, UnitOwner owner) {
    StandingsTable table;
    table.columns.push_back(owner == UnitOwner::Player ? StandingsColumn{"Player", "name", Text}
                                                       : StandingsColumn{"Clan", "name", Text});
    table.columns.insert(table.columns.end(), std::begin(kUnitColumns), std::end(kUnitColumns));
    table.columns.insert(table.columns.end(), std::begin(kSumColumns), std::end(kSumColumns));
    for (UnitStanding& u : units) {
        // The texts are taken over, not copied (a list in braces would copy them): a table
        // of units may stand for the whole standings, its unit types as long as the logs
        // made them.
        std::vector<StandingsField> fields;
        fields.emplace_back(std::move(u.owner));
        fields.emplace_back(std::move(u.unitType));
        fields.emplace_back(static_cast<long long>(u.fielded));
        fields.emplace_back(u.soldiers);
        for (long long count : u.fates) fields.emplace_back(count);
        AddSums(fields, u.sums);
        table.rows.push_back(std::move(fields));
    }
    return table;
}

// The separator matters to Score and Rated only; the other kinds ignore it.
std::string FieldText(const StandingsField& field, std::string_view separator) {
    switch (static_cast<FieldKind>(field.index())) {
        case Text:
            return std::get<std::string>(field);
        case Count:
            return NumberText(std::get<long long>(field));
        case Score:
            return ScoreText(std::get<std::optional<double>>(field), separator);
        case Names:
            return Joined(std::get<std::vector<std::string>>(field), ", ");
        case Rank: {
            const std::optional<int> rank = std::get<std::optional<int>>(field);
            return rank ? NumberText(*rank) : std::string();
        }
        case Rated: {
            const std::optional<Rating>& rating = std::get<std::optional<Rating>>(field);
            return rating ? OrdinalText(*rating, separator) : std::string();
        }
    }
    return {};
}

// The number of texts must equal the number of keys ColumnCsvKeys gives for the kind: three for
// Rated, one for the rest.
std::vector<std::string> FieldCsv(const StandingsField& field) {
    switch (static_cast<FieldKind>(field.index())) {
        case Score:
            return {ScoreNumberText(std::get<std::optional<double>>(field))};
        case Names:
            return {Joined(std::get<std::vector<std::string>>(field), "; ")};
        case Rated: {
            const std::optional<Rating>& r = std::get<std::optional<Rating>>(field);
            // Three empty texts, not one, so that the fields after an unrated player's rating stay
            // under their own headers.
            if (!r) return {"", "", ""};
            return {FullPrecision(r->mu), FullPrecision(r->sigma), FullPrecision(r->Ordinal())};
        }
        default:
            return {FieldText(field)};
    }
}

std::vector<std::string> ColumnCsvKeys(const StandingsColumn& column) {
    if (column.key.empty()) return {};
    // A key "rating" gives "ratingMu", "ratingSigma" and "ratingOrdinal", in the order FieldCsv
    // writes the values.
    if (column.kind != Rated) return {std::string(column.key)};
    const std::string key(column.key);
    return {key + "Mu", key + "Sigma", key + "Ordinal"};
}

std::string FullPrecision(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 suffice. to_chars writes no
    // terminating null; the end it returns bounds the text.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string OrdinalText(const Rating& rating, std::string_view separator) {
    // Rounded as printf's "%.1f" rounds, but never in the locale's way: the separator is given.
    char text[400];  // room for any double in fixed notation
    const auto end =
        std::to_chars(text, text + sizeof text, rating.Ordinal(), std::chars_format::fixed, 1).ptr;
    std::string shown(text, end);
    if (shown == "-0.0") shown = "0.0";  // a new player's ordinal, a hair below 0
    // With "," as separator "-0.4" becomes "-0,4". An infinite or undefined value has no point and
    // stays as it is.
    if (const auto point = shown.find('.'); point != std::string::npos)
        shown.replace(point, 1, separator);
    return shown;
}

// An empty result means "sort as text", so a missing figure must still give a number, or one
// column would mix both ways of sorting. Counts above 2^53 may lose their last digits in the
// double and compare equal.
std::optional<double> FieldNumber(const StandingsField& field) {
    switch (static_cast<FieldKind>(field.index())) {
        case Count:
            return static_cast<double>(std::get<long long>(field));
        case Score:
            return std::get<std::optional<double>>(field).value_or(
                std::numeric_limits<double>::lowest());
        case Rank: {
            const std::optional<int> rank = std::get<std::optional<int>>(field);
            // Ranks ascend from the best, so a missing one takes the largest double: 1, 2, then
            // the unranked.
            return rank ? static_cast<double>(*rank) : std::numeric_limits<double>::max();
        }
        case Rated: {
            const std::optional<Rating>& rating = std::get<std::optional<Rating>>(field);
            return rating ? rating->Ordinal() : std::numeric_limits<double>::lowest();
        }
        default:
            return std::nullopt;
    }
}

// The views point at the columns' heading texts, not into the table; the columns built here use
// literals, which outlive it.
std::vector<std::string_view> Headings(const StandingsTable& table) {
    std::vector<std::string_view> headings;
    for (const StandingsColumn& column : table.columns) headings.push_back(column.heading);
    return headings;
}

}  // namespace skald
