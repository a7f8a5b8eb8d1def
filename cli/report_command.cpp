#include "report_command.h"

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "battle/battle_log.h"
#include "battle/unit_csv.h"
#include "battle_report.h"
#include "json_report.h"
#include "log_input.h"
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

int ReportCommand::ReportLogs() {
    int status = kExitSuccess;
    LogCounts counts;
    if (options_.mode == ReportMode::Csv) out_ << UnitCsvHeader();
    for (const std::string& path : options_.logs) {
        // Memory that runs out for one log is given back with it; the next log is read.
        try {
            FileBytes file = ReadLogInput(path, in_);
            if (file.status != FileStatus::Read) {
                writer_.TellFailure(path, file.reason);  // flushes the reports before it
                if (!out_) return writer_.WriteFailed();
                counts.CountFailure();
                status = kExitFileFailure;
                continue;
            }
            // The bytes are given back once the records are read.
            const BattleReport report =
                ReadBattleReportBytes(path, std::move(file), writer_.ReportSeparator());
            writer_.WriteReport(report, counts.read == 0);
            // Nothing more is read once the output is lost.
            if (!out_) return writer_.WriteFailed();
            writer_.TellWarnings(path, report.warnings);
            counts.CountRead(!report.warnings.empty());
        } catch (const std::bad_alloc&) {
            writer_.TellFailure(path, std::string(kOutOfMemoryReason));
            counts.CountFailure();
            status = kExitFileFailure;
        }
    }
    writer_.TellCounts(counts);
    return writer_.Finished(status);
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
