#include "site/site_folder.h"

#include <algorithm>

#include "read/file_bytes.h"

namespace skald {

namespace {

constexpr std::string_view kSiteMark =
    "A battle archive written by Skald (skald-report --html); it is written again in place.";

// Sub-folders kept open at once; a list that names more folders than the site has is read
// without holding a descriptor for each.
constexpr std::size_t kOpenSubFolders = 64;

// A file name the site itself gives: "index.html" or "<folder>/<name>", letters, digits and
// "._-" only, no step starting with ".". A list whose lines are anything else was not
// written by Skald, and is not followed.
bool IsSiteFile(std::string_view path) {
    if (path.empty() || path.front() == '.' || path.find("..") != std::string_view::npos)
        return false;
    int slashes = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (c == '/') {
            ++slashes;
            if (i + 1 < path.size() && path[i + 1] == '.') return false;
        } else if (!plain) {
            return false;
        }
    }
    return slashes <= 1 && path.back() != '/';
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view FolderPart(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string NamePart(std::string_view path) {
    const std::size_t slash = path.find('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> SortedNames(const OpenedFolder& folder) {
    std::vector<std::string> names;
    folder.Names(names);
    std::sort(names.begin(), names.end());
    return names;
}

// The first symbolic link where a site's files can be: in the folder or in one of its
// sub-folders. Names starting with "." (a ".git", say) are never a site's, and are left alone.
std::string LinkInSite(const OpenedFolder& top) {
    for (const std::string& name : SortedNames(top)) {
        if (name.front() == '.') continue;
        const OpenedFolder::Entry entry = top.EntryOf(name);
        if (entry == OpenedFolder::Entry::Link) return name;
        if (entry != OpenedFolder::Entry::Folder) continue;
        OpenedFolder sub;
        if (top.OpenSub(name, false, sub) == kLinkRefused) return name;
        if (!sub.IsOpen()) continue;
        for (const std::string& inner : SortedNames(sub))
            if (inner.front() != '.' && sub.EntryOf(inner) == OpenedFolder::Entry::Link)
                return name + "/" + inner;
    }
    return {};
}

}  // namespace

std::string SiteFolder::Open(const std::string& folder) {
    bool missing = false;
    std::string reason = top_.Open(folder, missing);
    if (missing) {
        if (const std::string made = top_.Make(folder); !made.empty())
            return "It cannot be made: " + made;
        return TakeSite();
    }
    if (!reason.empty()) return reason;
    return TakeSite();
}

// A new or empty folder gets the list of an empty site at once, so that a run that fails
// leaves a folder the next run takes as a site.
std::string SiteFolder::TakeSite() {
    std::vector<std::string> names;
    if (std::string reason = top_.Names(names); !reason.empty()) return reason;
    if (names.empty()) {
        if (const std::string reason = WriteList({}); !reason.empty())
            return std::string(kSiteListName) + " cannot be written: " + reason;
        return "";
    }
    if (const std::string link = LinkInSite(top_); !link.empty())
        return "It holds a symbolic link, " + link +
               "; a site's folder holds none, so that nothing outside it is written";
    const FileBytes list = top_.Read(std::string(kSiteListName), kMaxFileBytes);
    const std::vector<std::string> lines =
        list.status == FileStatus::Read ? Lines(list.bytes) : std::vector<std::string>();
    if (lines.empty() || lines.front() != kSiteMark)
        return "It holds files that are not a site Skald wrote; give a new or an empty folder";
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (IsSiteFile(lines[i]) && lines[i] != kSiteListName) oldFiles_.push_back(lines[i]);
    return "";
}

const OpenedFolder* SiteFolder::FolderOf(std::string_view path, bool make, std::string& reason) {
    const std::string_view sub = FolderPart(path);
    if (sub.empty()) return &top_;
    if (const auto open = subFolders_.find(sub); open != subFolders_.end()) return &open->second;
    OpenedFolder folder;
    reason = top_.OpenSub(std::string(sub), make, folder);
    if (!reason.empty()) return nullptr;
    if (subFolders_.size() >= kOpenSubFolders) subFolders_.clear();
    return &subFolders_.emplace(std::string(sub), std::move(folder)).first->second;
}

void SiteFolder::Failed(std::string_view path, std::string_view what, const std::string& reason) {
    if (firstFailure_.empty())
        firstFailure_ = std::string(path) + " cannot be " + std::string(what) + ": " + reason;
}

bool SiteFolder::Write(const std::string& path, std::string_view bytes) {
    std::string reason = "the folder is not open";
    if (!top_.IsOpen()) {
    } else if (!IsSiteFile(path) || path == kSiteListName) {
        reason = "It is not a name of a site's file";
    } else if (const OpenedFolder* folder = FolderOf(path, true, reason)) {
        reason = folder->Write(NamePart(path), bytes);
    }
    if (!reason.empty()) {
        Failed(path, "written", reason);
        return false;
    }
    written_.insert(path);
    return true;
}

std::string SiteFolder::WriteList(const std::set<std::string>& files) {
    std::string list(kSiteMark);
    list += '\n';
    for (const std::string& path : files) list += path + '\n';
    return top_.Write(std::string(kSiteListName), list);
}

// The old files stay in the list until they are removed: a list that cannot be written
// leaves every one of them, and the old list, in place.
std::string SiteFolder::Close() {
    if (!top_.IsOpen()) return firstFailure_;
    std::set<std::string> listed = written_;
    listed.insert(oldFiles_.begin(), oldFiles_.end());
    if (const std::string reason = WriteList(listed); !reason.empty()) {
        Failed(kSiteListName, "written", reason);
        return firstFailure_;
    }
    bool removed = false;
    for (const std::string& old : oldFiles_) {
        if (written_.count(old)) continue;
        std::string reason;
        if (const OpenedFolder* folder = FolderOf(old, false, reason))
            reason = folder->Remove(NamePart(old));
        else if (top_.EntryOf(std::string(FolderPart(old))) == OpenedFolder::Entry::Missing)
            reason.clear();
        if (!reason.empty()) {
            Failed(old, "removed", reason);
            continue;
        }
        listed.erase(old);
        removed = true;
    }
    if (removed)
        if (const std::string reason = WriteList(listed); !reason.empty())
            Failed(kSiteListName, "written", reason);
    return firstFailure_;
}

}  // namespace skald
