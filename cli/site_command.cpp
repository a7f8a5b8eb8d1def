#include "site_command.h"

#include <optional>
#include <string>
#include <utility>

#include "read/battle_log_folder.h"
#include "run_aliases.h"
#include "site/battle_site.h"
#include "site/site_folder.h"

namespace skald::cli {

SiteCommand::SiteCommand(ReportOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), err_(err), writer_(options_, out, err) {}

int SiteCommand::Run() {
    const std::optional<AliasFile> found = AliasesOfTheRun(options_, writer_);
    if (!found) return writer_.Finished(kExitFileFailure);
    const AliasFile& aliases = *found;
    SiteFolder folder;
    if (const std::string reason = folder.Open(options_.siteFolder); !reason.empty()) {
        err_ << kProgramName << ": cannot write the site into " << options_.siteFolder << ": "
             << reason << '\n';
        return writer_.Finished(kExitFileFailure);
    }
    BattleSite site(folder, aliases.aliases, ".");
    for (const std::string& path : options_.logs) {
        if (!IsFolder(path)) {
            site.AddLog(path);
            continue;
        }
        const FolderLogs logs = BattleLogsInFolder(path);
        if (!logs.reason.empty()) writer_.TellFailure(path, logs.reason);
        for (const std::string& log : logs.paths) site.AddLog(log);
    }
    site.Finish();
    for (const LogStatus& log : site.StandingsSoFar().Logs()) {
        if (log.outcome == LogOutcome::Failed) writer_.TellFailure(log.file, log.reason);
    }
    const std::string failure = folder.Close();
    if (!failure.empty()) {
        err_ << kProgramName << ": write error: " << failure << '\n';
        return writer_.Finished(kExitFileFailure);
    }
    writer_.TellCounts(site.StandingsSoFar().Counts());
    return writer_.Finished(site.StandingsSoFar().Counts().failed > 0 ? kExitFileFailure
                                                                      : kExitSuccess);
}

}  // namespace skald::cli
