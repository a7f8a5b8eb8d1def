// The folder a battle archive is written into. A folder that holds anything but a site Skald
// wrote is refused, so that no other file is ever overwritten. A site written before is
// written again in place, and those of its files that the new site no longer has are
// removed: only files its list names, nothing else in the folder.
//
// Nothing outside the folder is ever written or removed: every step is taken relative to the
// opened folder and no symbolic link is followed. A site whose folder holds a link (a site
// kept under version control can carry one) is refused before anything is written, and a
// link put there meanwhile is refused where it is met. Each file is written under a
// temporary name beside it and renamed into place, and the old list stays until the new one
// is written, so that a run that fails (a full disk, say) leaves a site the next run takes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "site/opened_folder.h"
#include "site/site_writer.h"

namespace skald {

// The list of a site's files, kept in its folder; its first line marks the folder as a site.
inline constexpr std::string_view kSiteListName = "skald-site.txt";

class SiteFolder : public SiteWriter {
public:
    // Opens `folder` (UTF-8) for a site: made when it is not there (its parent must be), taken
    // when it is empty or holds a site. Returns why not; empty when it can be written.
    std::string Open(const std::string& folder);

    bool Write(const std::string& path, std::string_view bytes) override;

    // Writes the list of the files written and removes the old site's files that are not
    // among them. Returns why the site could not be finished, or the first write that failed;
    // empty when all went well.
    std::string Close();

private:
    std::string TakeSite();
    const OpenedFolder* FolderOf(std::string_view path, bool make, std::string& reason);
    std::string WriteList(const std::set<std::string>& files);
    void Failed(std::string_view path, std::string_view what, const std::string& reason);

    OpenedFolder top_;
    std::map<std::string, OpenedFolder, std::less<>> subFolders_;
    std::vector<std::string> oldFiles_;
    std::set<std::string> written_;
    std::string firstFailure_;
};

}  // namespace skald
