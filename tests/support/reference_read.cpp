/*
 * Reads a log by plain consecutive steps. ReadInTwoPasses goes over the bytes once for the summary
 * and again, through ReadLogfile, for header and players, both passes writing to the same records.
 * CutWithNextSoldierField works on a single soldier row.
 */
#include "reference_read.h"

#include "battle/battle_log.h"
#include "battle/fate_tally.h"
#include "read/line_cursor.h"
#include "read/log_reader.h"
#include "read/text_rules.h"

namespace skald::reference {

void ReadLogfile(std::string_view bytes, BattleRecords& records, CoreHost& host,
                 ReadWarnings* warnings) {
    host.BeginBusy();
    host.Repaint();
    LineCursor log(bytes);
    const bool headerEnded = ReadHeaderLines(log, &records.summary, warnings);
    host.Repaint();
    // Both readers share one cursor, so the players start where the header stopped; if the header
    // never ended, no player is read.
    if (headerEnded) ReadPlayerSection(log, *records.players, warnings);
    host.EndBusy();
}

void ReadInTwoPasses(std::string_view bytes, BattleRecords& records, ReadWarnings* first,
                     ReadWarnings* second, BattleSummary* firstPass) {
    ReadSummaryFromEveryLine(bytes, records.summary, first);
    if (firstPass) *firstPass = records.summary;
    ClearPlayers(*records.players);
    CoreHost host;
    ReadLogfile(bytes, records, host, second);
    ProcessData(*records.players);
}

// For the row "1\tUlf\t4" the calls return "1", "\tUlf" and "\t4" while position goes to 2, 6 and
// 8; after that, past the length of 7, they return nothing.
std::string_view NextSoldierField(std::string_view regel, std::size_t& previous,
                                  std::size_t& position) {
    previous = position;
    // The first tab at or after 1-based position previous + 1, which is 0-based `previous`.
    const std::size_t tab =
        previous < regel.size() ? regel.find('\t', previous) : std::string_view::npos;
    position = tab == std::string_view::npos ? regel.size() + 1 : tab + 1;
    // The jump of 4 in CutWithNextSoldierField can put previous far past the end, where substr
    // would throw.
    if (previous > regel.size()) return {};
    return regel.substr(previous - 1, position - previous);
}

SoldierRecord CutWithNextSoldierField(std::string_view regel) {
    std::size_t previous = 1, position = 1;
    auto column = [&](int calls) {
        std::string_view field;
        for (int i = 0; i < calls; ++i) field = NextSoldierField(regel, previous, position);
        return RoundHalfEven16(LeadingNumber(field)).value;
    };
    SoldierRecord s;
    s.honour = column(3);
    s.column5 = column(2);
    s.armour = column(2);
    s.weapon = column(2);
    s.column11 = column(2);
    s.column13 = column(2);
    position += 4;  // over the tab that ended column 13 and three more characters
    // With columns 14 to 16 empty, position now stands on the first character of the status, so
    // this field has no tab in front.
    s.status.assign(NextSoldierField(regel, previous, position));
    return s;
}

}  // namespace skald::reference
