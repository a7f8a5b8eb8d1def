/*
 * Writes one CSV row for each shown unit in use of each shown player in use, with the battle's and
 * the player's data repeated in every row. UnitFields gathers a row as a mix of finished texts and
 * pointers to log texts, and WriteUnitCsvLines sends the first through CsvField and the second
 * through WriteLogField. Both apply the same quoting, but log texts are decoded in pieces straight
 * into the stream, so a long one is never held decoded as a whole. The header comes separately
 * from UnitCsvHeader, and its columns must match the order in UnitFields.
 */
#include "battle/unit_csv.h"

#include <ostream>

#include "battle/score_ratio.h"
#include "read/iso_date.h"
#include "read/text_rules.h"
#include "read/utf8_text.h"
#include "read/windows_1252.h"

namespace skald {

namespace {

// One field of a row: a text of the log as read (Windows-1252), or one made for the row.
struct RowField {
    RowField(std::string made) : text(std::move(made)) {}
    // Keeps only the address, so the record must outlive the field.
    RowField(const std::string* read) : logText(read) {}

    std::string text;
    // Null marks a made field, whose value is in `text`; otherwise `text` stays empty.
    const std::string* logText = nullptr;
};

std::vector<RowField> UnitFields(const std::string& file, const BattleSummary& s, int slot,
                                 const PlayerRecord& p, int unitSlot, const UnitRecord& u) {
    std::vector<RowField> fields;
    fields.reserve(25);
    // A plain value here becomes a made field and an address a log field, by the constructor it
    // selects. A column added or moved here needs the same change in UnitCsvHeader, as nothing
    // checks the two against each other.
    RowField made[] = {
        file,
        &s.battleName,
        &s.date,
        IsoDate(s.date),
        &s.time,
        NumberText(slot),
        &p.name,
        &p.stance,
        NumberText(unitSlot),
        &u.unitType,
        NumberText(u.soldierCount),
        NumberText(u.honour),
        NumberText(u.armour),
        NumberText(u.weapon),
        NumberText(u.kills),
        NumberText(u.victoriousCount),
        NumberText(u.withdrewCount),
        NumberText(u.routedCount),
        NumberText(u.capturedCount),
        NumberText(u.deadCount),
        NumberText(u.cost),
        NumberText(u.worth),
        NumberText(u.victoriousWorth),
        ScoreNumberText(ScorePercent(u.worth, u.cost)),
        ScoreNumberText(ScorePercent(u.victoriousWorth, u.cost)),
    };
    for (RowField& field : made) fields.push_back(std::move(field));
    return fields;
}

// A log text as CsvField writes it, decoded a piece at a time as it is written: the
// characters that make a field quoted are ASCII, the same in the bytes as read.
void WriteLogField(std::ostream& out, std::string_view bytes) {
    // The whole text is searched first, because the opening quote has to be out before the first
    // piece.
    const bool quoted = bytes.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted) out << '"';
    constexpr std::size_t kPiece = 4096;
    // Windows-1252 has one byte per character, so a cut at any byte splits none; 5000 bytes go out
    // as pieces of 4096 and 904.
    for (std::size_t i = 0; i < bytes.size(); i += kPiece) {
        const std::string piece = DecodeWindows1252(bytes.substr(i, kPiece));
        if (!quoted) {
            out << piece;
            continue;
        }
        for (const char c : piece) {
            // A quote inside a quoted field is doubled: a"b becomes "a""b". The bytes of a
            // multi-byte UTF-8 character are all above ASCII, so none is mistaken for a quote.
            if (c == '"') out << '"';
            out << c;
        }
    }
    if (quoted) out << '"';
}

}  // namespace

std::string CsvField(std::string_view text) {
    // A text without comma, quote or line break goes out unchanged, and an empty one stays empty,
    // without quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

std::string UnitCsvHeader() {
    return CsvLine({"file",
                    "battleName",
                    "date",
                    "isoDate",
                    "time",
                    "playerSlot",
                    "playerName",
                    "stance",
                    "unitSlot",
                    "unitType",
                    "soldierCount",
                    "honour",
                    "armour",
                    "weapon",
                    "kills",
                    "victoriousCount",
                    "withdrewCount",
                    "routedCount",
                    "capturedCount",
                    "deadCount",
                    "cost",
                    "worth",
                    "victoriousWorth",
                    "battleScore",
                    "warBeltScore"});
}

void WriteUnitCsvLines(const std::string& file, const BattleRecords& records, std::ostream& out) {
    // `records.players` must not be null; it is dereferenced unchecked.
    const Players& players = *records.players;
    const std::string shownFile = ReplacedUtf8(file);  // CSV is UTF-8
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const PlayerRecord& player = players[slot];
        // Skipped slots leave no row and do not renumber the rest: the slot columns hold the
        // zero-based indexes of these loops.
        if (!player.InUse()) continue;
        for (int u = 0; u < kShownUnits; ++u) {
            if (!player.units[u].InUse()) continue;
            const std::vector<RowField> fields =
                UnitFields(shownFile, records.summary, slot, player, u, player.units[u]);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i > 0) out << ',';
                if (fields[i].logText)
                    WriteLogField(out, *fields[i].logText);
                else
                    out << CsvField(fields[i].text);
            }
            out << "\r\n";
        }
    }
}

}  // namespace skald
