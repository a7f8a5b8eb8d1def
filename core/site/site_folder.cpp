#include "site/site_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "read/file_bytes.h"
#include "read/utf8_path.h"

namespace skald {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSiteMark =
    "A battle archive written by Skald (skald-report --html); it is written again in place.";

// A file name the site itself gives: "index.html" or "<folder>/<name>", letters, digits and
// "._-" only. A list whose lines are anything else was not written by Skald, and is not
// followed.
bool IsSiteFile(std::string_view path) {
    if (path.empty() || path.front() == '.' || path.find("..") != std::string_view::npos)
        return false;
    int slashes = 0;
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (c == '/')
            ++slashes;
        else if (!plain)
            return false;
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

std::string Reason(const std::error_code& error) {
    return error.message();
}

}  // namespace

std::string SiteFolder::Open(const std::string& folder) {
    folder_ = folder;
    const fs::path path = PathOf(folder);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        if (!fs::create_directory(path, error)) return "It cannot be made: " + Reason(error);
        return "";
    }
    if (error) return Reason(error);
    if (!fs::is_directory(path, error)) return "It is not a folder";
    const FileBytes list = ReadFileBytes(folder + "/" + std::string(kSiteListName));
    if (list.status == FileStatus::Read) {
        std::vector<std::string> lines = Lines(list.bytes);
        if (!lines.empty() && lines.front() == kSiteMark) {
            for (std::size_t i = 1; i < lines.size(); ++i)
                if (IsSiteFile(lines[i])) oldFiles_.push_back(lines[i]);
            return "";
        }
    }
    if (fs::directory_iterator(path, error) != fs::directory_iterator() || error)
        return "It holds files that are not a site Skald wrote; give a new or an empty folder";
    return "";
}

bool SiteFolder::Write(const std::string& path, std::string_view bytes) {
    written_.insert(path);
    const fs::path file = PathOf(folder_ + "/" + path);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out && firstFailure_.empty())
        firstFailure_ = path + " cannot be written: " + std::strerror(errno);
    return static_cast<bool>(out);
}

std::string SiteFolder::Close() {
    std::string list(kSiteMark);
    list += '\n';
    for (const std::string& path : written_) list += path + '\n';
    Write(std::string(kSiteListName), list);
    for (const std::string& old : oldFiles_) {
        if (written_.count(old)) continue;
        std::error_code error;
        fs::remove(PathOf(folder_ + "/" + old), error);
    }
    return firstFailure_;
}

}  // namespace skald
