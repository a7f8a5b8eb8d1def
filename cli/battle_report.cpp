#include "cli/battle_report.h"

#include "core/battle_log.h"
#include "core/core_host.h"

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

}  // namespace

BattleReport ReadBattleReport(const std::string& path, std::string_view decimalSeparator) {
    BattleReport report;
    report.file = path;
    CapturingHost host(report);
    ReadOptions options;
    options.showStats = true;
    options.decimalSeparator = std::string(decimalSeparator);
    BattleLogRead read = ReadBattleLog(path, report.records, host, options);
    report.status = read.status;
    report.reason = std::move(read.reason);
    if (!report.Read()) return report;
    report.warnings = std::move(read.warnings);
    report.armyTables.reserve(kShownPlayers);
    for (int slot = 0; slot < kShownPlayers; ++slot)
        report.armyTables.push_back(
            BuildArmyTable(*report.records.players, slot, decimalSeparator));
    return report;
}

}  // namespace skald::cli
