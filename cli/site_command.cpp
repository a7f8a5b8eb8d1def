/*
 * Publishes the logs in one call, then turns its result into messages and an exit status. The
 * aliases are settled first, since the request carries them. Warnings are told through a callback,
 * failures afterwards from the returned lists.
 */
#include "site_command.h"

#include <optional>
#include <string>
#include <utility>

#include "run_aliases.h"
#include "site/publish_site.h"

namespace skald::cli {

// The writer is built from the member, as the parameter has been moved from by then; options_ must
// stay declared before writer_.
SiteCommand::SiteCommand(ReportOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), err_(err), writer_(options_, out, err) {}

int SiteCommand::Run() {
    const std::optional<AliasFile> found = AliasesOfTheRun(options_, writer_);
    if (!found) return writer_.Finished(kExitFileFailure);
    // Each log's warnings as it is added, as the other modes tell them.
    SitePublishSteps steps;
    steps.warned = [this](const std::string& log, const std::vector<ReadWarning>& warnings) {
        writer_.TellWarnings(log, warnings);
    };
    SiteRequest request{options_.logs, options_.siteFolder, found->aliases};
    request.jobs = options_.jobs;
    const PublishedSite site = PublishSite(request, steps);
    // A failure at opening returns before any folder or log is told, whereas one at writing is
    // told after them; neither run reaches the line of counts.
    if (site.failure == SiteFailure::Opening) {
        err_ << kProgramName << ": cannot write the site into " << options_.siteFolder << ": "
             << site.reason << '\n';
        return writer_.Finished(kExitFileFailure);
    }
    for (const UnlistedFolder& folder : site.unlisted)
        writer_.TellFailure(folder.folder, folder.reason);
    for (const LogStatus& log : site.logs)
        if (log.outcome == LogOutcome::Failed) writer_.TellFailure(log.file, log.reason);
    if (site.failure == SiteFailure::Writing) {
        err_ << kProgramName << ": write error: " << site.reason << '\n';
        return writer_.Finished(kExitFileFailure);
    }
    writer_.TellCounts(site.counts);
    // A folder left out fails the run as a log that cannot be read does.
    const bool failed = site.counts.failed > 0 || !site.unlisted.empty() || AliasesFailed(*found);
    return writer_.Finished(failed ? kExitFileFailure : kExitSuccess);
}

}  // namespace skald::cli
