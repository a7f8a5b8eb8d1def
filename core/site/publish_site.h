// Publishing a battle archive: the logs listed, the site's folder opened, each log added,
// the index and the pages of the players and clans written, the folder closed. One run for
// skald-report --html and the window's "Publish as web pages...", with steps a progress bar
// and a Cancel button take, as the standings' pool has.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "season/aliases.h"
#include "season/log_counts.h"
#include "season/standings.h"

namespace skald {

struct SiteRequest {
    std::vector<std::string> inputs;  // logs, and folders that stand for their battle logs
    std::string outdir;               // where the site goes (UTF-8)
    Aliases aliases;
    std::string workingFolder = ".";  // whose unitbmp/ holds the unit pictures
    // Every input is a folder, and one that cannot be listed stops the run before anything
    // is written (the window publishes the folder it shows); else a folder that cannot be
    // listed is left out, and any other input is a log.
    bool foldersOnly = false;
    // Logs read and their pages made at a time; 0 for one per CPU the process may run on.
    // The site is the same for any number.
    int jobs = 0;
};

struct SitePublishSteps {
    // Checked before each log is added: once set, no more logs are added.
    const std::atomic<bool>* cancelled = nullptr;
    // Once the logs are listed, with their number.
    std::function<void(int total)> listed;
    // Once each log has been added, with the number added so far.
    std::function<void(int added)> added;
    // Once a log that was read with warnings has been added, with its warnings.
    std::function<void(const std::string& log, const std::vector<ReadWarning>& warnings)> warned;
};

struct UnlistedFolder {
    std::string folder;
    std::string reason;
};

// How far the run came before it failed.
enum class SiteFailure { None, Listing, Opening, Writing };

struct PublishedSite {
    SiteFailure failure = SiteFailure::None;
    std::string reason;  // of the failure: the folder's, or the site's first write that failed
    std::vector<UnlistedFolder> unlisted;  // the folders left out
    std::vector<LogStatus> logs;           // every log added, as the standings have it
    LogCounts counts;
    int added = 0;         // the logs added, read or not
    bool stopped = false;  // cancelled before every log was added

    // The failure as one sentence for the user; empty when the site was written.
    std::string FailureSentence() const;
};

PublishedSite PublishSite(const SiteRequest& request, const SitePublishSteps& steps = {});

}  // namespace skald
