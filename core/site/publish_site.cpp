#include "site/publish_site.h"

#include <memory>
#include <new>
#include <string_view>

#include "read/battle_log_folder.h"
#include "read/ordered_pool.h"
#include "read/usable_cores.h"
#include "site/battle_site.h"
#include "site/site_folder.h"

namespace skald {

namespace {

constexpr std::string_view kOutOfMemoryPagesReason =
    "There is not enough memory to make the pages of the players and clans";

// The logs of the inputs in their order, each folder's in the order it lists them.
std::vector<std::string> ListLogs(const SiteRequest& request,
                                  std::vector<UnlistedFolder>& unlisted) {
    std::vector<std::string> logs;
    for (const std::string& input : request.inputs) {
        if (!request.foldersOnly && !IsFolder(input)) {
            logs.push_back(input);
            continue;
        }
        FolderLogs folder = BattleLogsInFolder(input);
        if (!folder.reason.empty()) unlisted.push_back({input, folder.reason});
        for (std::string& log : folder.paths) logs.push_back(std::move(log));
    }
    return logs;
}

bool Cancelled(const SitePublishSteps& steps) {
    return steps.cancelled && steps.cancelled->load();
}

// Adds the logs until cancelled, and writes the pages made from all of them. The logs are read
// and their pages made on every core, and added in their order.
void AddLogs(BattleSite& site, const std::vector<std::string>& logs, const SitePublishSteps& steps,
             int jobs, PublishedSite& result) {
    auto preparer = [&] {
        return [&site, &logs, scratch = std::unique_ptr<BattleRecords>()](std::size_t i) mutable {
            return site.Prepare(logs[i], scratch);
        };
    };
    auto add = [&](std::size_t i, PreparedLog log) {
        const std::vector<ReadWarning> warnings = site.Add(std::move(log));
        if (steps.warned && !warnings.empty()) steps.warned(logs[i], warnings);
        ++result.added;
        if (steps.added) steps.added(result.added);
        return true;
    };
    const int threads = ThreadsFor(jobs);
    TakeInOrder(logs.size(), threads, preparer, add, [&] { return Cancelled(steps); });
    result.stopped = static_cast<std::size_t>(result.added) < logs.size();
    site.Finish(threads);
    result.logs = site.StandingsSoFar().Logs();
    result.counts = site.StandingsSoFar().Counts();
}

}  // namespace

std::string PublishedSite::FailureSentence() const {
    if (failure == SiteFailure::Listing) return "The folder cannot be listed: " + reason;
    return reason;
}

PublishedSite PublishSite(const SiteRequest& request, const SitePublishSteps& steps) {
    PublishedSite result;
    const std::vector<std::string> logs = ListLogs(request, result.unlisted);
    if (steps.listed) steps.listed(static_cast<int>(logs.size()));
    if (request.foldersOnly && !result.unlisted.empty()) {
        result.failure = SiteFailure::Listing;
        result.reason = result.unlisted.front().reason;
        return result;
    }
    SiteFolder out;
    if (std::string reason = out.Open(request.outdir); !reason.empty()) {
        result.failure = SiteFailure::Opening;
        result.reason = std::move(reason);
        return result;
    }
    // Each log's own memory is told with that log; memory that runs out for the pages made
    // from all of them ends the site there, and the files written so far are listed.
    try {
        BattleSite site(out, request.aliases, request.workingFolder);
        AddLogs(site, logs, steps, request.jobs, result);
    } catch (const std::bad_alloc&) {
        result.failure = SiteFailure::Writing;
        result.reason = std::string(kOutOfMemoryPagesReason);
    }
    if (std::string reason = out.Close(); !reason.empty() && result.failure == SiteFailure::None) {
        result.failure = SiteFailure::Writing;
        result.reason = std::move(reason);
    }
    return result;
}

}  // namespace skald
