/*
 * Gathers the logs into one Standings, then writes from it either the standings or the record of
 * two players. Plain files wait in a pending list that the pool reads in batches; a stream or a
 * folder's failure first empties that list, so messages and additions keep the order of the
 * command line. The exit status comes from the counts the Standings has kept and from the alias
 * file.
 */
#include "standings_command.h"

#include <optional>
#include <utility>

#include "log_input.h"
#include "read/battle_log_folder.h"
#include "run_aliases.h"
#include "season/standings_pool.h"
#include "standings_report.h"
#include "versus_report.h"

namespace skald::cli {

// Members are initialised in the order the class declares them: options_ must come before writer_,
// which reads it.
StandingsCommand::StandingsCommand(ReportOptions options, std::ostream& out, std::ostream& err,
                                   std::istream& in)
    : options_(std::move(options)), out_(out), in_(in), writer_(options_, out, err) {}

int StandingsCommand::Run() {
    const std::optional<AliasFile> found = AliasesOfTheRun(options_, writer_);
    if (!found) return writer_.Finished(kExitFileFailure);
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
            writer_.TellFailure(path, folder.reason);
            standings.AddFailure(path, folder.reason);
        }
        // Paths that came along with a failure are still queued, behind the message about their
        // folder.
        for (std::string& log : folder.paths) pending.push_back(std::move(log));
    }
    // The last batch. Given a.log, b.log, - and c.log, the first two are read together when the
    // stream is met, then standard input, and c.log is still pending here.
    AddToStandings(standings, pending);
    const StandingsReportOf of{options_.standingsBy, &aliases};
    if (options_.versus.size() == 2)
        WriteVersus(standings);
    else if (options_.mode == ReportMode::Json)
        out_ << CompactJson(StandingsJson(standings, of)) << '\n';
    else if (options_.mode == ReportMode::Csv)
        WriteStandingsCsv(standings, out_, of);
    else
        WriteStandingsText(standings, options_.decimalSeparator, out_, of);
    writer_.TellCounts(standings.Counts());
    // A folder's unreadable alias file was told at the start and did not stop the run; it counts
    // against the status only here, after the output is written.
    const bool failed = standings.Counts().failed > 0 || AliasesFailed(aliases);
    return writer_.Finished(failed ? kExitFileFailure : kExitSuccess);
}

// The two names are counted as the aliases tell, as the logs' names are.
void StandingsCommand::WriteVersus(const Standings& standings) {
    const Aliases& aliases = standings.AliasesApplied();
    const VersusRecord record = VersusOf(standings.Meetings(), aliases.NameOf(options_.versus[0]),
                                         aliases.NameOf(options_.versus[1]));
    if (options_.mode == ReportMode::Json)
        out_ << CompactJson(VersusJson(record)) << '\n';
    else
        WriteVersusText(record, options_.decimalSeparator, out_);
}

// Reads the logs on every core; what each tells comes in the order of the logs.
void StandingsCommand::AddToStandings(Standings& standings, const std::vector<std::string>& paths) {
    StandingsPoolSteps steps;
    // This callback only tells; the standings themselves are handed to the pool below.
    steps.added = [this](const LogDigest& log, int) {
        if (!log.Read())
            writer_.TellFailure(log.file, log.reason);
        else
            writer_.TellWarnings(log.file, log.warnings);
    };
    steps.threads = options_.jobs;
    AddLogsInParallel(paths, standings, steps);
}

// Standard input, or a pipe or device named on the command line: read here, since the pool
// reads regular files only.
void StandingsCommand::AddStreamToStandings(Standings& standings, const std::string& path) {
    FileBytes file = ReadLogInput(path, in_);
    if (file.status != FileStatus::Read) {
        writer_.TellFailure(path, file.reason);
        // Recorded as well as told, because Run takes its exit status from the counts of the
        // standings and not from the messages.
        standings.AddFailure(path, file.reason);
        return;
    }
    // The bytes are moved into the reader, so `file` must not be used for its content after this.
    const BattleReport report =
        ReadBattleReportBytes(path, std::move(file), options_.decimalSeparator);
    writer_.TellWarnings(path, report.warnings);
    standings.AddBattle(path, report.records, report.warnings);
}

}  // namespace skald::cli
