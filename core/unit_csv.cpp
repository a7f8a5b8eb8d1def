/*
 * Writes the units of a battle log as CSV, one line for each shown unit in use of a shown player
 * in use. The battle's and the player's fields are repeated on each line, so a line can be read
 * without its neighbours. The header comes from a function of its own, which lets a caller put it
 * once above the lines of several logs.
 */
#include "unit_csv.h"

#include "iso_date.h"
#include "score_ratio.h"
#include "text_rules.h"
#include "windows_1252.h"

namespace skald {

namespace {

// The order must be that of UnitCsvHeader. Both are plain lists of 25 fields and nothing compares
// them, so a column added or moved in one has to be changed in the other too.
std::vector<std::string> UnitFields(const std::string& file, const BattleSummary& s, int slot,
                                    const PlayerRecord& p, int unitSlot, const UnitRecord& u) {
    return {
        file,
        DecodeWindows1252(s.battleName),
        DecodeWindows1252(s.date),
        IsoDate(s.date),
        DecodeWindows1252(s.time),
        NumberText(slot),
        DecodeWindows1252(p.name),
        DecodeWindows1252(p.stance),
        NumberText(unitSlot),
        DecodeWindows1252(u.unitType),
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
}

}  // namespace

std::string CsvField(std::string_view text) {
    // Text without a comma, quote or line break goes out as it is, and an empty field stays empty
    // without quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b". Commas and line breaks
        // need nothing beyond the outer quotes.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma goes before each field but the first, so none trails at the end.
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    // The line end is part of the line, so lines can be joined by plain appending.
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

std::string UnitCsvLines(const std::string& file, const BattleRecords& records) {
    std::string lines;
    const Players& players = *records.players;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const PlayerRecord& player = players[slot];
        // Skipped slots keep their numbers: with slots 0 and 2 in use, playerSlot goes from 0 to
        // 2. The same holds for unitSlot. A log with no unit to show gives an empty string.
        if (!player.InUse()) continue;
        for (int u = 0; u < kShownUnits; ++u)
            if (player.units[u].InUse())
                lines +=
                    CsvLine(UnitFields(file, records.summary, slot, player, u, player.units[u]));
    }
    return lines;
}

}  // namespace skald
