#include "cli/report_command.h"

#include <memory>
#include <string>
#include <utility>

#include "cli/battle_report.h"
#include "cli/json_report.h"
#include "cli/text_report.h"
#include "cli/unit_prod_json.h"
#include "core/core_host.h"
#include "core/file_bytes.h"
#include "core/unit_prod_table.h"

namespace skald::cli {

namespace {

// Keeps the message the unit production reader would show in a message box.
class MessageHost : public CoreHost {
public:
    void ShowMessage(std::string_view text) override { message.assign(text); }

    std::string message;
};

}  // namespace

ReportCommand::ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int ReportCommand::Run() {
    return options_.mode == ReportMode::UnitProd ? ReportUnitProd() : ReportLogs();
}

int ReportCommand::ReportLogs() {
    int status = kExitSuccess;
    for (const std::string& path : options_.logs) {
        const BattleReport report = ReadBattleReport(path, options_.decimalSeparator);
        if (!report.Read()) {
            out_.flush();
            err_ << kProgramName << ": cannot read " << path << ": " << report.reason << '\n';
            status = kExitFileFailure;
            continue;
        }
        if (options_.mode == ReportMode::Json)
            out_ << CompactJson(BattleReportJson(report)) << '\n';
        else
            WriteTextReport(report, out_);
        out_.flush();
        for (const ReadWarning& w : report.warnings)
            err_ << path << ':' << w.line << ": " << w.message << '\n';
    }
    return Finished(status);
}

int ReportCommand::ReportUnitProd() {
    const std::string& path = options_.unitProdFile;
    auto table = std::make_unique<UnitProdTable>();
    MessageHost host;
    const UnitProdLoad load = ReadUnitProd(path, *table, host);
    if (load == UnitProdLoad::Missing) {
        err_ << kProgramName << ": " << path << ": " << host.message << '\n';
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
    return Finished(kExitSuccess);
}

// The status, or a failure when the report could not be written out in full.
int ReportCommand::Finished(int status) {
    out_.flush();
    if (!out_) {
        err_ << kProgramName << ": cannot write the report\n";
        return kExitFileFailure;
    }
    return status;
}

}  // namespace skald::cli
