#include "battle_report.h"

#include <utility>

#include "battle/battle_log.h"
#include "battle/core_host.h"

namespace skald::cli {

namespace {

// Takes the War Belt report the core hands to the window's list and the clipboard.
class CapturingHost : public CoreHost {
public:
    explicit CapturingHost(BattleReport& report) : report_(report) {}

    void WarBeltReportReady(const WarBeltReport& warBelt) override {
        report_.warBeltList = warBelt.listLines;
        report_.warBeltScores = warBelt.listScores;
        report_.clipboard = warBelt.clipboardText;
    }

private:
    // Not owned: the report must outlive the host, which ReadRecords ensures by declaring it
    // first.
    BattleReport& report_;
};

// Everything of `report` as a fresh one holds it, but the players' slots, which the read
// clears where the last one wrote, and the army tables, which are made again in place.
// The War Belt report is left for the read to overwrite, which it always does when it makes
// one: its lines are then copied into those of the log before, without new memory.
void ResetAllButPlayers(BattleReport& report, bool warBeltMade) {
    report.status = FileStatus::Read;
    report.reason.clear();
    report.records.summary = BattleSummary{};
    report.warnings.clear();
    if (warBeltMade) return;
    report.warBeltList.clear();
    report.warBeltScores.clear();
    report.clipboard.clear();
}

void ReadRecordsInto(BattleReport& report, const std::string& file, std::string_view bytes,
                     std::string_view decimalSeparator, bool recordsOnly = false) {
    ResetAllButPlayers(report, !recordsOnly);
    report.file = file;
    CapturingHost host(report);
    ReadOptions options;
    options.showStats = true;
    options.decimalSeparator = std::string(decimalSeparator);
    options.warBeltReport = !recordsOnly;
    report.warnings = ReadBattleLogBytes(bytes, report.records, host, options);
}

BattleReport ReadRecords(const std::string& file, std::string_view bytes,
                         std::string_view decimalSeparator) {
    BattleReport report;
    ReadRecordsInto(report, file, bytes, decimalSeparator);
    return report;
}

void AddTables(BattleReport& report, std::string_view decimalSeparator) {
    report.armyTables.resize(kShownPlayers);
    for (int slot = 0; slot < kShownPlayers; ++slot)
        BuildArmyTableInto(report.armyTables[slot], *report.records.players, slot,
                           decimalSeparator);
}

}  // namespace

BattleReport ReadBattleReportBytes(const std::string& file, std::string_view bytes,
                                   std::string_view decimalSeparator) {
    BattleReport report = ReadRecords(file, bytes, decimalSeparator);
    AddTables(report, decimalSeparator);
    return report;
}

BattleReport ReadBattleReportBytes(const std::string& file, FileBytes&& read,
                                   std::string_view decimalSeparator) {
    BattleReport report = ReadRecords(file, read.bytes, decimalSeparator);
    // Swapped out, not assigned: an assigned empty text keeps the memory it held.
    std::string().swap(read.bytes);
    // The log text is gone by now, so nothing AddTables reads from the records may point into it.
    AddTables(report, decimalSeparator);
    return report;
}

void ReadBattleReportInto(BattleReport& report, const std::string& file, FileBytes&& read,
                          std::string_view decimalSeparator, bool recordsOnly) {
    ReadRecordsInto(report, file, read.bytes, decimalSeparator, recordsOnly);
    std::string().swap(read.bytes);
    if (recordsOnly)
        report.armyTables.clear();
    else
        AddTables(report, decimalSeparator);
}

}  // namespace skald::cli
