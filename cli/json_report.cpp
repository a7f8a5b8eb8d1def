/*
 * Turns one battle report into a single JSON object and prepares the values of the smaller,
 * tree-built documents. WriteBattleReportJson passes one JsonWriter down through the helpers, and
 * each of them writes exactly one complete value, which is what a preceding Key needs. Records and
 * their inner tables are walked by mutual recursion, guided at compile time by the field types.
 * CompactJson and ScoreJson work apart from that stream, on nlohmann trees.
 */
#include "json_report.h"

#include <charconv>
#include <optional>
#include <type_traits>
#include <vector>

#include "battle/score_ratio.h"
#include "json_writer.h"
#include "read/record_fields.h"

namespace skald::cli {

namespace {

// Declared ahead because the two templates call each other: a record can hold a table whose slots
// are records again.
template <DescribedRecord Record>
void WriteRecord(JsonWriter& json, const Record& record);

// The slots of an inner table: of a unit's soldier table only the stored rows, slots 1 to
// soldierCount; of a player's units every slot.
template <typename Record, typename Table>
void WriteTable(JsonWriter& json, const Record& record, const Table& table) {
    json.BeginArray();
    if constexpr (std::is_same_v<Record, UnitRecord>) {
        // Slot 0 is skipped, and the second bound keeps a count above kMaxSoldierRows from reading
        // further. A count of 3 writes table[1] to table[3]; a count of 0 leaves an empty array.
        for (int s = 1; s <= record.soldierCount && s <= kMaxSoldierRows; ++s)
            WriteRecord(json, table[s]);
    } else {
        for (const auto& slot : table) WriteRecord(json, slot);
    }
    json.EndArray();
}

// A record as an object of its fields, named and ordered as the record declares them; texts
// decoded from the log's code page.
template <DescribedRecord Record>
void WriteRecord(JsonWriter& json, const Record& record) {
    json.BeginObject();
    ForEachField(record, [&](std::string_view name, const auto& field) {
        json.Key(name);
        // A field that is neither text nor table must convert to an integer. The table branch
        // hands on the record too, since WriteTable takes the soldier count from it.
        if constexpr (TextField<decltype(field)>)
            json.Text1252(field);
        else if constexpr (TableField<decltype(field)>)
            WriteTable(json, record, field);
        else
            json.Int(field);
    });
    json.EndObject();
}

void WriteStrings(JsonWriter& json, const auto& utf8Texts) {
    json.BeginArray();
    for (const std::string& text : utf8Texts) json.String(text);
    json.EndArray();
}

// The cells are UTF-8 already.
void WriteArmyTable(JsonWriter& json, const ArmyTable& table) {
    json.BeginArray();
    for (const auto& row : table.cells) WriteStrings(json, row);
    json.EndArray();
}

void WriteScores(JsonWriter& json, const auto& percents) {
    json.BeginArray();
    for (const std::optional<double>& percent : percents) {
        // A missing score still takes its place as null, so that an index here matches the same
        // column or list line.
        if (percent)
            json.Double(*percent);
        else
            json.Null();
    }
    json.EndArray();
}

// By table and column, the exact percentages the two score rows show rounded.
void WriteArmyTableScores(JsonWriter& json, const std::vector<ArmyTable>& tables) {
    json.BeginArray();
    for (const ArmyTable& table : tables) {
        json.BeginObject();
        json.Key("battleScore");
        WriteScores(json, table.battleScores);
        json.Key("warBeltScore");
        WriteScores(json, table.warBeltScores);
        json.EndObject();
    }
    json.EndArray();
}

void WriteWarnings(JsonWriter& json, const std::vector<ReadWarning>& warnings) {
    json.BeginArray();
    for (const ReadWarning& w : warnings) {
        json.BeginObject();
        json.Key("line");
        json.Int(w.line);
        json.Key("message");
        json.String(w.message);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

// The tail of the document reaches `out` when `json` is destroyed on return, so the stream's state
// tells of a failed write only after the call.
void WriteBattleReportJson(const BattleReport& report, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("file");
    json.String(report.file);
    json.Key("summary");
    WriteRecord(json, report.records.summary);
    json.Key("players");
    // The table stands in for its owning record as well: not being a UnitRecord, it has all its
    // slots written.
    WriteTable(json, *report.records.players, *report.records.players);
    json.Key("armyTables");
    json.BeginArray();
    for (const ArmyTable& table : report.armyTables) WriteArmyTable(json, table);
    json.EndArray();
    json.Key("armyTableScores");
    WriteArmyTableScores(json, report.armyTables);
    json.Key("warBeltList");
    WriteStrings(json, report.warBeltList);
    json.Key("warBeltScores");
    WriteScores(json, report.warBeltScores);
    json.Key("clipboard");
    json.String(report.clipboard);
    json.Key("warnings");
    WriteWarnings(json, report.warnings);
    json.EndObject();
}

// Indent -1 keeps the document on one line, false leaves non-ASCII text unescaped, and `replace`
// puts U+FFFD for invalid UTF-8 where dump would otherwise throw.
std::string CompactJson(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Going through the text gives the number the same digits as the text. from_chars accepts only '.'
// as decimal point: "12.5" gives 12.5, while "12,5" would stop at 12.
Json ScoreJson(const std::optional<double>& score) {
    if (!score) return nullptr;
    const std::string text = ScoreNumberText(*score);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace skald::cli
