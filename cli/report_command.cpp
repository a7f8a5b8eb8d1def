#include "report_command.h"

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_log.h"
#include "battle/unit_csv.h"
#include "battle_report.h"
#include "json_report.h"
#include "log_input.h"
#include "read/battle_log_content.h"
#include "read/battle_log_folder.h"
#include "read/file_bytes.h"
#include "read/unit_prod_table.h"
#include "season/log_counts.h"
#include "unit_prod_json.h"

namespace skald::cli {

ReportCommand::ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                             std::istream& in)
    : options_(std::move(options)), out_(out), err_(err), in_(in), writer_(options_, out, err) {}

int ReportCommand::Run() {
    return options_.mode == ReportMode::UnitProd ? ReportUnitProd() : ReportLogs();
}

// A FOLDER stands for its battle logs, in name order, as in the standings.
int ReportCommand::ReportLogs() {
    int status = kExitSuccess;
    LogCounts counts;
    if (options_.mode == ReportMode::Csv) out_ << UnitCsvHeader();
    for (const std::string& given : options_.logs) {
        std::vector<std::string> logs;
        if (given != "-" && IsFolder(given)) {
            FolderLogs folder = BattleLogsInFolder(given);
            if (!folder.reason.empty()) {
                writer_.TellFailure(given, folder.reason);
                if (!out_) return writer_.WriteFailed();
                counts.CountFailure();
                status = kExitFileFailure;
                continue;
            }
            logs = std::move(folder.paths);
        } else {
            logs.push_back(given);
        }
        for (const std::string& path : logs) {
            if (!ReportLog(path, counts)) status = kExitFileFailure;
            if (!out_) return writer_.WriteFailed();
        }
    }
    writer_.TellCounts(counts);
    return writer_.Finished(status);
}

// Reads and reports one log; false when it could not be read or holds no battle log.
bool ReportCommand::ReportLog(const std::string& path, LogCounts& counts) {
    // Memory that runs out for one log is given back with it; the next log is read.
    try {
        FileBytes file = ReadLogInput(path, in_);
        if (file.status != FileStatus::Read) {
            writer_.TellFailure(path, file.reason);  // flushes the reports before it
            counts.CountFailure();
            return false;
        }
        // A mistyped name would otherwise give an empty report and no sign of the mistake.
        if (!HoldsBattleLog(file.bytes)) {
            writer_.TellNotABattleLog(path);
            counts.CountFailure();
            return false;
        }
        // The bytes are given back once the records are read.
        const BattleReport report =
            ReadBattleReportBytes(path, std::move(file), writer_.ReportSeparator());
        writer_.WriteReport(report, counts.read == 0);
        // Nothing more is read once the output is lost.
        if (!out_) return true;
        writer_.TellWarnings(path, report.warnings);
        counts.CountRead(!report.warnings.empty());
        return true;
    } catch (const std::bad_alloc&) {
        writer_.TellFailure(path, std::string(kOutOfMemoryReason));
        counts.CountFailure();
        return false;
    }
}

int ReportCommand::ReportUnitProd() {
    const std::string& path = options_.unitProdFile;
    auto table = std::make_unique<UnitProdTable>();
    const UnitProdLoad load = ReadUnitProd(path, *table);
    if (load == UnitProdLoad::Missing) {
        err_ << kProgramName << ": " << path << ": " << kUnitProdMissingMessage << '\n';
        return kExitFileFailure;
    }
    if (load == UnitProdLoad::Stopped) {
        // The reader ends quietly on a file it cannot read; the command line says so.
        const FileBytes file = ReadFileBytes(path);
        if (file.status != FileStatus::Read) {
            err_ << kProgramName << ": cannot read " << path << ": " << file.reason << '\n';
            return kExitFileFailure;
        }
    }
    out_ << CompactJson(UnitProdJson(*table)) << '\n';
    return writer_.Finished(kExitSuccess);
}

}  // namespace skald::cli
