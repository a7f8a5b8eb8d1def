// The standings as tables of fields, the one description of their columns that every view
// writes from: the standings window, and skald-report's text, CSV and JSON. Each column has
// its heading (window, text), its key (CSV header, JSON member) and its kind, which tells
// how its fields are written in each of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "season/standings.h"

namespace skald {

enum class FieldKind {
    Text,   // a name: UTF-8
    Count,  // a whole number
    Score,  // a percentage; none while the cost is 0
    Names,  // a list of names
    Rank,   // a place in the ranking, 1 the best; none without a rating
    Rated,  // a Weng-Lin rating, shown as its ordinal; none for a player never rated
};

// A column whose key is empty is for people only (the rank, which the order of the rows
// tells files already): CSV and JSON leave it out.
struct StandingsColumn {
    std::string_view heading;
    std::string_view key;
    FieldKind kind;
};

// One field, of its column's kind (the variant's alternatives in FieldKind's order).
using StandingsField =
    std::variant<std::string, long long, std::optional<double>, std::vector<std::string>,
                 std::optional<int>, std::optional<Rating>>;

struct StandingsTable {
    std::vector<StandingsColumn> columns;
    std::vector<std::vector<StandingsField>> rows;  // each with a field per column
};

// Rank, Player, Rating, Battles, Attacker, Defender, Won, Cost, Worth, Vict. worth, Battle
// score, War Belt score: one row per player, in the order given.
StandingsTable PlayersTable(const std::vector<PlayerStanding>& players);
inline constexpr std::size_t kPlayerNameColumn = 1;  // of PlayersTable, after the rank
// The same with the clan's tag first ("Clan") and its members last.
StandingsTable ClansTable(const std::vector<ClanStanding>& clans);
// Player (or Clan, as `owner` says), Unit, Units, Soldiers, the five fates, Cost, Worth,
// Vict. worth, Battle score, War Belt score.
enum class UnitOwner { Player, Clan };
StandingsTable UnitsTable(std::vector<UnitStanding> units, UnitOwner owner);

// A field as the window and the terminal show it: numbers in digits, a score as the army
// table writes it (with `decimalSeparator`, empty without a cost), names with ", " between,
// a rating as its ordinal with one decimal (empty without a rating), a rank in digits.
std::string FieldText(const StandingsField& field, std::string_view decimalSeparator = ".");
// A field as CSV holds it: the same, but a score as a plain number with a point and names
// with "; " between. A rating is three fields (RatingCsvKeys): mu, sigma and the ordinal at
// full precision, all empty without a rating.
std::vector<std::string> FieldCsv(const StandingsField& field);
// The CSV header fields of a column: its key, or a rating's three.
std::vector<std::string> ColumnCsvKeys(const StandingsColumn& column);
// A number as machine output holds it: the shortest text that reads back as the same double.
std::string FullPrecision(double value);
// The text of a rating's ordinal with one decimal and `decimalSeparator` ("12.3", "-0.4").
std::string OrdinalText(const Rating& rating, std::string_view decimalSeparator = ".");
// The figure a field sorts by: its number (a missing score or rating below every one, a
// missing rank after every rank); none for a text, which sorts as text.
std::optional<double> FieldNumber(const StandingsField& field);

// The headings of a table's columns, in order.
std::vector<std::string_view> Headings(const StandingsTable& table);

}  // namespace skald
