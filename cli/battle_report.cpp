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
    BattleReport& report_;
};

BattleReport ReadRecords(const std::string& file, std::string_view bytes,
                         std::string_view decimalSeparator) {
    BattleReport report;
    report.file = file;
    CapturingHost host(report);
    ReadOptions options;
    options.showStats = true;
    options.decimalSeparator = std::string(decimalSeparator);
    report.warnings = ReadBattleLogBytes(bytes, report.records, host, options);
    return report;
}

void AddTables(BattleReport& report, std::string_view decimalSeparator) {
    report.armyTables.reserve(kShownPlayers);
    for (int slot = 0; slot < kShownPlayers; ++slot)
        report.armyTables.push_back(
            BuildArmyTable(*report.records.players, slot, decimalSeparator));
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
    AddTables(report, decimalSeparator);
    return report;
}

}  // namespace skald::cli
