#include "season/aliases.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "read/line_cursor.h"
#include "read/text_rules.h"
#include "read/utf8_text.h"
#include "read/windows_1252.h"

namespace skald {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text of the file: UTF-8 when it is well-formed UTF-8, else Windows-1252.
std::string AsUtf8(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return IsUtf8(bytes) ? std::string(bytes) : DecodeWindows1252(bytes);
}

std::string_view Blankless(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Entry {
    std::string name;
    int line = 0;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// One line of the file into `entries`; a warning when it is not "Alias = Name".
void ParseLine(std::string_view regel, int line, std::map<std::string, Entry>& entries,
               std::vector<ReadWarning>& warnings) {
    const std::string_view text = Blankless(regel);
    if (text.empty() || text.front() == '#') return;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        warnings.push_back({line, "not \"Alias = Name\": no \"=\"; the line is skipped"});
        return;
    }
    const std::string alias(Blankless(text.substr(0, equals)));
    const std::string name(Blankless(text.substr(equals + 1)));
    if (alias.empty() || name.empty()) {
        warnings.push_back(
            {line, "not \"Alias = Name\": a name is missing beside \"=\"; the line is skipped"});
        return;
    }
    const auto [found, added] = entries.try_emplace(alias, Entry{name, line});
    if (!added)
        warnings.push_back({line, Quoted(alias) + " is already an alias of " +
                                      Quoted(found->second.name) + " (line " +
                                      NumberText(found->second.line) + "); the line is skipped"});
}

// The end of `alias`'s chain, or none when the chain runs into a cycle.
std::optional<std::string> EndOfChain(const std::string& alias,
                                      const std::map<std::string, Entry>& entries) {
    std::set<std::string> seen{alias};
    std::string name = entries.at(alias).name;
    for (auto next = entries.find(name); next != entries.end(); next = entries.find(name)) {
        if (!seen.insert(name).second) return std::nullopt;
        name = next->second.name;
    }
    return name;
}

}  // namespace

const std::string& Aliases::NameOf(const std::string& name) const {
    const auto found = nameOf_.find(name);
    return found == nameOf_.end() ? name : found->second;
}

Aliases Aliases::Parse(std::string_view bytes, std::vector<ReadWarning>& warnings) {
    const std::string text = AsUtf8(bytes);
    std::map<std::string, Entry> entries;
    std::vector<ReadWarning> found;
    LineCursor cursor(text);
    int line = 0;
    while (!cursor.AtEnd()) {
        if (line < std::numeric_limits<int>::max()) ++line;  // held, as the log reader holds it
        ParseLine(cursor.Next(), line, entries, found);
    }

    Aliases aliases;
    for (const auto& [alias, entry] : entries) {
        if (std::optional<std::string> name = EndOfChain(alias, entries))
            aliases.nameOf_.emplace(alias, std::move(*name));
        else
            found.push_back({entry.line, Quoted(alias) + " = " + Quoted(entry.name) +
                                             " leads into a cycle of aliases; it is skipped"});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    warnings.insert(warnings.end(), found.begin(), found.end());
    return aliases;
}

AliasFile ReadAliasFile(const std::string& path) {
    AliasFile file;
    file.path = path;
    FileBytes bytes = ReadFileBytes(path);
    file.status = bytes.status;
    file.reason = std::move(bytes.reason);
    if (file.Read()) file.aliases = Aliases::Parse(bytes.bytes, file.warnings);
    return file;
}

std::string AliasFileOf(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder + std::string(kAliasFileName);
    return folder + "/" + std::string(kAliasFileName);
}

}  // namespace skald
