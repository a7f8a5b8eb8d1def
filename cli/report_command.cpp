#include "report_command.h"

#include <memory>
#include <new>
#include <sstream>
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
#include "read/ordered_pool.h"
#include "read/unit_prod_table.h"
#include "read/usable_cores.h"
#include "season/log_counts.h"
#include "stream_turns.h"
#include "unit_prod_json.h"

namespace skald::cli {

ReportCommand::ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                             std::istream& in)
    : options_(std::move(options)), out_(out), err_(err), in_(in), writer_(options_, out, err) {}

int ReportCommand::Run() {
    return options_.mode == ReportMode::UnitProd ? ReportUnitProd() : ReportLogs();
}

namespace {

// A log larger than any the game writes (its tables are full at about 800 KB) holds long
// texts, which a report may write many times over: its report is written straight out by
// the writing thread, as it is made, not made ahead in memory.
constexpr std::size_t kMadeAheadBytes = std::size_t{1} << 20;

}  // namespace

// One log's part of a batch of reports, made on a reading thread and written in turn.
struct ReportPiece {
    bool read = false;
    bool battleLog = true;  // false for a file read that holds none of a log's keys
    std::string reason;     // why the log could not be read
    std::string text;       // its report, without what stands between two reports
    std::vector<ReadWarning> warnings;
    std::unique_ptr<BattleReport> whole;  // for a large log, in place of `text` and `warnings`
};

// The logs are read and their reports made on every core; they are written, and what each
// tells is told, in the order of the logs, exactly as one thread would write them.
int ReportCommand::ReportLogs() {
    int status = kExitSuccess;
    bool lost = false;
    LogCounts counts;
    if (options_.mode == ReportMode::Csv) out_ << UnitCsvHeader();
    ListLogs();
    const std::vector<std::string>& logs = logs_;
    StreamTurns streams(logs.size());
    // Each thread reads into a report of its own, reused from log to log.
    auto reporter = [&] {
        return [&, scratch = BattleReport()](std::size_t log) mutable {
            return ReportPieceOf(log, streams, scratch);
        };
    };
    auto write = [&](std::size_t log, ReportPiece piece) {
        const std::string& path = logs[log];
        if (!piece.battleLog) {
            writer_.TellNotABattleLog(path);  // flushes the reports before it
            if (!out_) return !(lost = true);
            counts.CountFailure();
            status = kExitFileFailure;
            return true;
        }
        if (!piece.read) {
            writer_.TellFailure(path, piece.reason);  // flushes the reports before it
            if (!out_) return !(lost = true);
            counts.CountFailure();
            status = kExitFileFailure;
            return true;
        }
        if (counts.read > 0) out_ << writer_.BetweenReports();
        try {
            if (piece.whole)
                writer_.WriteReportTo(*piece.whole, out_);
            else
                out_ << piece.text;
        } catch (const std::bad_alloc&) {
            writer_.TellFailure(path, std::string(kOutOfMemoryReason));
            counts.CountFailure();
            status = kExitFileFailure;
            return true;
        }
        out_.flush();
        // Nothing more is read once the output is lost.
        if (!out_) return !(lost = true);
        const std::vector<ReadWarning>& warnings =
            piece.whole ? piece.whole->warnings : piece.warnings;
        writer_.TellWarnings(path, warnings);
        counts.CountRead(!warnings.empty());
        return true;
    };
    TakeInOrder(logs.size(), ThreadsFor(options_.jobs), reporter, write, [] { return false; });
    if (lost) return writer_.WriteFailed();
    writer_.TellCounts(counts);
    return writer_.Finished(status);
}

ReportPiece ReportCommand::ReportPieceOf(std::size_t log, StreamTurns& streams,
                                         BattleReport& report) const {
    const std::string& path = logs_[log];
    ReportPiece piece;
    if (!folderFailures_[log].empty()) {
        piece.reason = folderFailures_[log];
        return piece;
    }
    const bool stream = IsStreamInput(path);
    if (stream)
        streams.AwaitTurn(log);
    else
        streams.IsFile(log);
    // Memory that runs out for one log is given back with it; the next log is read.
    try {
        FileBytes file = ReadLogInput(path, in_);
        if (stream) streams.StreamRead(log);
        if (file.status != FileStatus::Read) {
            piece.reason = std::move(file.reason);
            return piece;
        }
        // A mistyped name would otherwise give an empty report and no sign of the mistake.
        if (!HoldsBattleLog(file.bytes)) {
            piece.battleLog = false;
            return piece;
        }
        piece.read = true;
        const std::string_view separator = writer_.ReportSeparator();
        if (file.bytes.size() > kMadeAheadBytes) {
            piece.whole = std::make_unique<BattleReport>(
                ReadBattleReportBytes(path, std::move(file), separator));
            return piece;
        }
        // The bytes are given back once the records are read.
        ReadBattleReportInto(report, path, std::move(file), separator, writer_.WritesRecordsOnly());
        writer_.AppendReportTo(report, piece.text);
        piece.warnings = std::move(report.warnings);
    } catch (const std::bad_alloc&) {
        if (stream) streams.StreamRead(log);
        piece = ReportPiece{};
        piece.reason = std::string(kOutOfMemoryReason);
    }
    return piece;
}

// A FOLDER stands for its battle logs, in name order, as in the standings; one that cannot
// be listed stands for itself, with its reason.
void ReportCommand::ListLogs() {
    logs_.clear();
    folderFailures_.clear();
    for (const std::string& given : options_.logs) {
        if (given == "-" || !IsFolder(given)) {
            logs_.push_back(given);
            folderFailures_.emplace_back();
            continue;
        }
        FolderLogs folder = BattleLogsInFolder(given);
        if (!folder.reason.empty()) {
            logs_.push_back(given);
            folderFailures_.push_back(std::move(folder.reason));
            continue;
        }
        for (std::string& log : folder.paths) {
            logs_.push_back(std::move(log));
            folderFailures_.emplace_back();
        }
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
