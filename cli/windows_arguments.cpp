/*
 * Rewrites the argument list so that the rest of the program sees it as a Unix shell would have
 * passed it. WithWindowsConventions goes through the arguments in order and sends those with a
 * wildcard to ExpandWildcard, which lists a single folder and keeps the names that Matches
 * accepts. Where nothing can be expanded the argument comes back unchanged, so none is dropped.
 */
#include "windows_arguments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "read/utf8_path.h"

namespace skald::cli {

namespace {

bool HoldsWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool SameCharacter(char a, char b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    // tolower is undefined for negative values other than EOF, which a plain char may hold for
    // bytes from 0x80 on.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// Whether `name` matches `pattern`; a ? stands for one byte, which is one character for the
// ASCII names of battle logs. Backtracks to the last * only, so it runs in time linear in
// the pattern times the name.
bool Matches(std::string_view pattern, std::string_view name, bool ignoreCase) {
    // star is the place of the last * seen, and resume is where in the name the text after it was
    // last tried. For "a*b" and "acbb", the b fails at index 1, matches at 2 with a byte left
    // over, and is tried again at 3, which ends the name.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || SameCharacter(pattern[p], name[n], ignoreCase))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<std::string> ExpandWildcard(const std::string& pattern, bool ignoreCase) {
    const std::size_t cut = pattern.find_last_of("/\\");
    const std::string folder =
        cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    const std::string last = pattern.substr(folder.size());
    if (!HoldsWildcard(last) || HoldsWildcard(folder)) return {pattern};
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened throws nothing and yields no names, so
    // the pattern itself is returned.
    for (std::filesystem::directory_iterator it(PathOf(folder.empty() ? "." : folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8Of(it->path().filename());
        if (name.starts_with('.') && !last.starts_with('.')) continue;
        if (Matches(last, name, ignoreCase)) names.push_back(name);
    }
    if (names.empty()) return {pattern};
    // A directory is listed in no specified order.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(folder + name);
    return paths;
}

std::vector<std::string> WithWindowsConventions(const std::vector<std::string>& args) {
    std::vector<std::string> result;
    for (const std::string& arg : args) {
        if (arg == "/?") {
            result.emplace_back("--help");
            continue;
        }
        const std::vector<std::string> expanded =
            HoldsWildcard(arg) ? ExpandWildcard(arg, true) : std::vector<std::string>{arg};
        result.insert(result.end(), expanded.begin(), expanded.end());
    }
    return result;
}

}  // namespace skald::cli
