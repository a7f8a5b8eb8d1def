/*
 * Flattens a battle summary into an ordered list of captions and UTF-8 values, decoding the log's
 * Windows-1252 texts and writing its numbers through NumberText.
 */
#include "battle/summary_fields.h"

#include "read/text_rules.h"
#include "read/windows_1252.h"

namespace skald {

std::vector<SummaryField> SummaryFields(const BattleSummary& s) {
    std::string when = DecodeWindows1252(s.date);
    // The space goes in only between two texts that are both there: a time without a date stands
    // alone, and an empty time leaves the date as it is.
    if (!s.time.empty()) when += (when.empty() ? "" : " ") + DecodeWindows1252(s.time);
    // Each value moved in, not copied from a list: a value may be megabytes long.
    std::vector<SummaryField> fields;
    fields.reserve(16);
    // The captions are views of string literals, so they stay valid after this array is gone. The
    // order here is the order of the result.
    SummaryField made[] = {
        {"Game Name", DecodeWindows1252(s.battleName)},
        {"Map", DecodeWindows1252(s.mapName)},
        {"Season", DecodeWindows1252(s.season)},
        {"Winners", DecodeWindows1252(s.victoryFor)},
        {"", DecodeWindows1252(s.terminatedHow)},
        {"Host", DecodeWindows1252(s.host)},
        {"Date", when},
        {"Game Time", DecodeWindows1252(s.gameTime)},
        {"Time Limit", DecodeWindows1252(s.timeLimit)},
        {"Att. Florins", NumberText(s.attackersFlorins)},
        {"Def. Florins", NumberText(s.defendersFlorins)},
        {"Unit Size", NumberText(s.unitSize)},
        {"Fatique", DecodeWindows1252(s.fatigue)},
        {"Morale", DecodeWindows1252(s.morale)},
        {"Limit Ammo", DecodeWindows1252(s.limitedAmmo)},
        {"Cam. Restric.", DecodeWindows1252(s.restrictedCamera)},
    };
    for (SummaryField& field : made) fields.push_back(std::move(field));
    return fields;
}

}  // namespace skald
