#include "report_command.h"

#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "battle/battle_log.h"
#include "battle/unit_csv.h"
#include "battle_report.h"
#include "follow_command.h"
#include "forum_report.h"
#include "json_report.h"
#include "log_input.h"
#include "output_file.h"
#include "read/battle_log_folder.h"
#include "read/core_host.h"
#include "read/file_bytes.h"
#include "read/ordered_pool.h"
#include "read/unit_prod_table.h"
#include "read/usable_cores.h"
#include "season/aliases.h"
#include "season/standings_pool.h"
#include "site/site_folder.h"
#include "standings_report.h"
#include "stream_turns.h"
#include "text_report.h"
#include "unit_prod_json.h"

namespace skald::cli {

namespace {

// Keeps the message the unit production reader would show in a message box.
class MessageHost : public CoreHost {
public:
    void ShowMessage(std::string_view text) override { message.assign(text); }

    std::string message;
};

}  // namespace

ReportCommand::ReportCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                             std::istream& in)
    : options_(std::move(options)), out_(out), err_(err), in_(in) {}

int ReportCommand::Run() {
    if (!options_.followFolder.empty())
        return FollowCommand(options_, out_, err_, InterruptibleHooks()).Run();
    if (options_.mode == ReportMode::UnitProd) return ReportUnitProd();
    if (!options_.siteFolder.empty()) return WriteSite();
    return options_.standings ? ReportStandings() : ReportLogs();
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
    std::string reason;  // why the log could not be read
    std::string text;    // its report, without the blank line between two forum reports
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
    const std::vector<std::string>& logs = options_.logs;
    StreamTurns streams(logs.size());
    // Each thread reads into a report of its own, reused from log to log.
    auto reporter = [&] {
        return [&, scratch = BattleReport()](std::size_t log) mutable {
            return ReportPieceOf(log, streams, scratch);
        };
    };
    auto write = [&](std::size_t log, ReportPiece piece) {
        const std::string& path = logs[log];
        if (!piece.read) {
            TellFailure(path, piece.reason);  // flushes the reports before it
            if (!out_) return !(lost = true);
            counts.CountFailure();
            status = kExitFileFailure;
            return true;
        }
        const bool forum =
            options_.mode == ReportMode::BBCode || options_.mode == ReportMode::Markdown;
        if (forum && counts.read > 0) out_ << '\n';
        try {
            if (piece.whole)
                WriteReportTo(*piece.whole, out_);
            else
                out_ << piece.text;
        } catch (const std::bad_alloc&) {
            TellFailure(path, std::string(kOutOfMemoryReason));
            counts.CountFailure();
            status = kExitFileFailure;
            return true;
        }
        out_.flush();
        // Nothing more is read once the output is lost.
        if (!out_) return !(lost = true);
        const std::vector<ReadWarning>& warnings =
            piece.whole ? piece.whole->warnings : piece.warnings;
        TellWarnings(path, warnings);
        counts.CountRead(!warnings.empty());
        return true;
    };
    TakeInOrder(logs.size(), ThreadsFor(options_.jobs), reporter, write, [] { return false; });
    if (lost) return WriteFailed();
    TellCounts(counts);
    return Finished(status);
}

ReportPiece ReportCommand::ReportPieceOf(std::size_t log, StreamTurns& streams,
                                         BattleReport& report) const {
    const std::string& path = options_.logs[log];
    ReportPiece piece;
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
        piece.read = true;
        if (file.bytes.size() > kMadeAheadBytes) {
            piece.whole = std::make_unique<BattleReport>(
                ReadBattleReportBytes(path, std::move(file), ReportSeparator()));
            return piece;
        }
        // The bytes are given back once the records are read.
        ReadBattleReportInto(report, path, std::move(file), ReportSeparator());
        std::ostringstream text;
        WriteReportTo(report, text);
        piece.text = std::move(text).str();
        piece.warnings = std::move(report.warnings);
    } catch (const std::bad_alloc&) {
        if (stream) streams.StreamRead(log);
        piece = ReportPiece{};
        piece.reason = std::string(kOutOfMemoryReason);
    }
    return piece;
}

// JSON is read by programs: its texts write scores with the point whatever the locale; the
// outputs for people keep the locale's separator.
std::string_view ReportCommand::ReportSeparator() const {
    return options_.mode == ReportMode::Json ? std::string_view(".") : options_.decimalSeparator;
}

void ReportCommand::WriteReport(const BattleReport& report, bool first) {
    const bool forum = options_.mode == ReportMode::BBCode || options_.mode == ReportMode::Markdown;
    if (forum && !first) out_ << '\n';
    WriteReportTo(report, out_);
    out_.flush();
}

// The report of one log in the mode asked for, without what stands between two reports.
void ReportCommand::WriteReportTo(const BattleReport& report, std::ostream& to) const {
    switch (options_.mode) {
        case ReportMode::Json:
            WriteBattleReportJson(report, to);
            to << '\n';
            break;
        case ReportMode::BBCode:
        case ReportMode::Markdown:
            WriteForumReport(
                report,
                options_.mode == ReportMode::BBCode ? ForumFormat::BBCode : ForumFormat::Markdown,
                to);
            break;
        case ReportMode::Csv:
            WriteUnitCsvLines(report.file, report.records, to);
            break;
        default:
            WriteTextReport(report, options_.width, to);
    }
}

int ReportCommand::ReportStandings() {
    const std::optional<AliasFile> found = AliasesOfTheRun();
    if (!found) return Finished(kExitFileFailure);
    const AliasFile& aliases = *found;
    Standings standings(aliases.aliases);
    std::vector<std::string> pending;  // logs to read before the next folder's failure
    for (const std::string& path : options_.logs) {
        if (IsStreamInput(path)) {
            AddToStandings(standings, pending);
            pending.clear();
            AddStreamToStandings(standings, path);
            continue;
        }
        if (!IsFolder(path)) {
            pending.push_back(path);
            continue;
        }
        FolderLogs folder = BattleLogsInFolder(path);
        if (!folder.reason.empty()) {
            AddToStandings(standings, pending);
            pending.clear();
            TellFailure(path, folder.reason);
            standings.AddFailure(path, folder.reason);
        }
        for (std::string& log : folder.paths) pending.push_back(std::move(log));
    }
    AddToStandings(standings, pending);
    const StandingsReportOf of{options_.standingsBy, &aliases};
    if (options_.mode == ReportMode::Json)
        out_ << CompactJson(StandingsJson(standings, of)) << '\n';
    else if (options_.mode == ReportMode::Csv)
        WriteStandingsCsv(standings, out_, of);
    else
        WriteStandingsText(standings, options_.decimalSeparator, out_, of);
    TellCounts(standings.Counts());
    return Finished(standings.Counts().failed > 0 ? kExitFileFailure : kExitSuccess);
}

// The site of every log given (a folder: its battle logs), with the unit pictures of the
// working folder; what could not be read is told as for the standings.
int ReportCommand::WriteSite() {
    const std::optional<AliasFile> found = AliasesOfTheRun();
    if (!found) return Finished(kExitFileFailure);
    const AliasFile& aliases = *found;
    SiteFolder folder;
    if (const std::string reason = folder.Open(options_.siteFolder); !reason.empty()) {
        err_ << kProgramName << ": cannot write the site into " << options_.siteFolder << ": "
             << reason << '\n';
        return Finished(kExitFileFailure);
    }
    BattleSite site(folder, aliases.aliases, ".");
    for (const std::string& path : options_.logs) {
        if (!IsFolder(path)) {
            site.AddLog(path);
            continue;
        }
        const FolderLogs logs = BattleLogsInFolder(path);
        if (!logs.reason.empty()) TellFailure(path, logs.reason);
        for (const std::string& log : logs.paths) site.AddLog(log);
    }
    site.Finish();
    for (const LogStatus& log : site.StandingsSoFar().Logs()) {
        if (log.outcome == LogOutcome::Failed) TellFailure(log.file, log.reason);
    }
    const std::string failure = folder.Close();
    if (!failure.empty()) {
        err_ << kProgramName << ": write error: " << failure << '\n';
        return Finished(kExitFileFailure);
    }
    TellCounts(site.StandingsSoFar().Counts());
    return Finished(site.StandingsSoFar().Counts().failed > 0 ? kExitFileFailure : kExitSuccess);
}

// The alias file of the run, its warnings told; none when the file --aliases names cannot
// be read, which has been told.
std::optional<AliasFile> ReportCommand::AliasesOfTheRun() {
    AliasFile aliases = FindAliases();
    if (!aliases.Read() && !options_.aliasesFile.empty()) {
        TellFailure(aliases.path, aliases.reason);
        return std::nullopt;
    }
    TellWarnings(aliases.path, aliases.warnings);
    return aliases;
}

// The file --aliases names; else the skald-aliases.txt of the first folder given that has one.
AliasFile ReportCommand::FindAliases() const {
    if (!options_.aliasesFile.empty()) return ReadAliasFile(options_.aliasesFile);
    for (const std::string& path : options_.logs) {
        if (!IsFolder(path)) continue;
        AliasFile file = ReadAliasFile(AliasFileOf(path));
        if (file.status != FileStatus::NotFound) return file;
    }
    return {};
}

// Reads the logs on every core; what each tells comes in the order of the logs.
void ReportCommand::AddToStandings(Standings& standings, const std::vector<std::string>& paths) {
    StandingsPoolSteps steps;
    steps.added = [this](const LogDigest& log, int) {
        if (!log.Read())
            TellFailure(log.file, log.reason);
        else
            TellWarnings(log.file, log.warnings);
    };
    steps.threads = options_.jobs;
    AddLogsInParallel(paths, standings, steps);
}

// Standard input, or a pipe or device named on the command line: read here, since the pool
// reads regular files only.
void ReportCommand::AddStreamToStandings(Standings& standings, const std::string& path) {
    FileBytes file = ReadLogInput(path, in_);
    if (file.status != FileStatus::Read) {
        TellFailure(path, file.reason);
        standings.AddFailure(path, file.reason);
        return;
    }
    const BattleReport report =
        ReadBattleReportBytes(path, std::move(file), options_.decimalSeparator);
    TellWarnings(path, report.warnings);
    standings.AddBattle(path, report.records, report.warnings);
}

void ReportCommand::TellFailure(const std::string& path, const std::string& reason) {
    out_.flush();
    err_ << kProgramName << ": cannot read " << path << ": " << reason << '\n';
}

void ReportCommand::TellWarnings(const std::string& path,
                                 const std::vector<ReadWarning>& warnings) {
    for (const ReadWarning& w : warnings)
        err_ << path << ':' << w.line << ": " << w.message << '\n';
}

// The last line of a run over more than one log.
void ReportCommand::TellCounts(const LogCounts& counts) {
    if (counts.read + counts.failed > 1)
        err_ << kProgramName << ": " << LogCountsText(counts) << '\n';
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
    return FinishOutput(out_, err_, status);
}

int ReportCommand::WriteFailed() {
    return TellWriteError(out_, err_);
}

}  // namespace skald::cli
