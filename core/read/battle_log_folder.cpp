/*
 * Walks a folder once, keeps the names that match, then sorts them and puts the folder in front of
 * each. An error while opening or walking the folder gives a reason and no paths, even when some
 * names were already found.
 */
#include "read/battle_log_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "read/utf8_path.h"

namespace skald {

namespace {

constexpr std::string_view kPrefix = "internet";
constexpr std::string_view kSuffix = ".log";

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

}  // namespace

bool IsBattleLogName(std::string_view fileName) {
    // The length is checked first, so that the last substr cannot start before the text and the
    // two parts cannot overlap: "internet.log", 12 characters, is the shortest match.
    return fileName.size() >= kPrefix.size() + kSuffix.size() &&
           SameLetters(fileName.substr(0, kPrefix.size()), kPrefix) &&
           SameLetters(fileName.substr(fileName.size() - kSuffix.size()), kSuffix);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(PathOf(path), ec);
}

FolderLogs BattleLogsInFolder(const std::string& folder) {
    FolderLogs logs;
    std::error_code ec;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(PathOf(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = Utf8Of(it->path().filename());
        std::error_code typeError;
        // The type check has an error code of its own: an entry whose type cannot be told stays
        // listed, and the walk goes on.
        if (IsBattleLogName(name) && !it->is_directory(typeError)) names.push_back(name);
    }
    if (ec) {
        logs.reason = ec.message();
        return logs;
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    for (const std::string& name : names) logs.paths.push_back(prefix + name);
    return logs;
}

}  // namespace skald
