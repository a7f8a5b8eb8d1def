#include "battle_report.h"

#include <utility>

#include "battle/battle_log.h"
#include "battle/war_belt_report.h"
#include "read/core_host.h"

namespace skald::cli {

namespace {

// Takes what the core hands to the War Belt list and the clipboard.
class CapturingHost : public CoreHost {
public:
    explicit CapturingHost(BattleReport& report) : report_(report) {}

    void ClearWarBeltList() override { report_.warBeltList.clear(); }
    void AddWarBeltLine(std::string_view line) override { report_.warBeltList.emplace_back(line); }
    void ClearClipboard() override { report_.clipboard.clear(); }
    void SetClipboardText(std::string_view text) override { report_.clipboard = text; }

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
    // The list the host received, built once more for the percentages behind its lines.
    report.warBeltScores = BuildWarBeltReport(*report.records.players, decimalSeparator).listScores;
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
