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

// Everything of `report` as a fresh one holds it, but the players' slots, which the read
// clears where the last one wrote.
void ResetAllButPlayers(BattleReport& report) {
    report.status = FileStatus::Read;
    report.reason.clear();
    report.records.summary = BattleSummary{};
    report.warnings.clear();
    report.armyTables.clear();
    report.warBeltList.clear();
    report.warBeltScores.clear();
    report.clipboard.clear();
}

void ReadRecordsInto(BattleReport& report, const std::string& file, std::string_view bytes,
                     std::string_view decimalSeparator) {
    ResetAllButPlayers(report);
    report.file = file;
    CapturingHost host(report);
    ReadOptions options;
    options.showStats = true;
    options.decimalSeparator = std::string(decimalSeparator);
    report.warnings = ReadBattleLogBytes(bytes, report.records, host, options);
}

BattleReport ReadRecords(const std::string& file, std::string_view bytes,
                         std::string_view decimalSeparator) {
    BattleReport report;
    ReadRecordsInto(report, file, bytes, decimalSeparator);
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

void ReadBattleReportInto(BattleReport& report, const std::string& file, FileBytes&& read,
                          std::string_view decimalSeparator) {
    ReadRecordsInto(report, file, read.bytes, decimalSeparator);
    std::string().swap(read.bytes);
    AddTables(report, decimalSeparator);
}

BattleReport ReadBattleReport(const std::string& path, std::string_view decimalSeparator) {
    FileBytes file = ReadFileBytes(path);
    if (file.status != FileStatus::Read) {
        BattleReport report;
        report.file = path;
        report.status = file.status;
        report.reason = std::move(file.reason);
        return report;
    }
    return ReadBattleReportBytes(path, std::move(file), decimalSeparator);
}

}  // namespace skald::cli
