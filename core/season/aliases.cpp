#include "season/aliases.h"

#include <algorithm>
#include <atomic>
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
void ParseLine(std::string_view regel, int line, std::map<std::string, Entry, std::less<>>& entries,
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

// Whether the reader of the file asked it to stop, looked at every few thousand steps.
bool IsCancelled(const std::atomic<bool>* cancelled, std::size_t step) {
    return cancelled && step % 4096 == 0 && cancelled->load(std::memory_order_relaxed);
}

// The ends of the chains: each distinct end once, and for each alias the index of its end,
// or none when its chain runs into a cycle.
struct ChainEnds {
    std::vector<std::string_view> ends;
    std::map<std::string_view, std::optional<std::size_t>> endOf;
};

// Every alias's chain followed once: a walk stops at a name that is no alias (the end), at
// an alias whose end is known, or at one already on its own path (a cycle); every alias it
// passed then has that end. Linear in the number of aliases, so that no file the reader
// takes keeps it busy for long.
ChainEnds EndsOfChains(const std::map<std::string, Entry, std::less<>>& entries,
                       const std::atomic<bool>* cancelled) {
    ChainEnds chains;
    std::map<std::string_view, std::size_t> indexOfEnd;
    std::set<std::string_view> onPath;
    std::vector<std::string_view> path;
    std::size_t started = 0;
    for (const auto& start : entries) {
        if (IsCancelled(cancelled, ++started)) return {};
        if (chains.endOf.contains(start.first)) continue;
        path.clear();
        onPath.clear();
        std::optional<std::size_t> end;
        for (std::string_view name = start.first;;) {
            if (const auto known = chains.endOf.find(name); known != chains.endOf.end()) {
                end = known->second;
                break;
            }
            const auto entry = entries.find(name);
            if (entry == entries.end()) {
                const auto [index, added] = indexOfEnd.try_emplace(name, chains.ends.size());
                if (added) chains.ends.push_back(name);
                end = index->second;
                break;
            }
            if (!onPath.insert(name).second) break;  // a cycle: no end
            path.push_back(entry->first);
            name = entry->second.name;
        }
        for (const std::string_view alias : path) chains.endOf.emplace(alias, end);
    }
    return chains;
}

}  // namespace

const std::string& Aliases::NameOf(const std::string& name) const {
    const auto found = nameOf_.find(name);
    return found == nameOf_.end() ? name : names_[found->second];
}

std::map<std::string, std::string> Aliases::Entries() const {
    std::map<std::string, std::string> entries;
    for (const auto& [alias, end] : nameOf_)
        entries.emplace_hint(entries.end(), alias, names_[end]);
    return entries;
}

Aliases Aliases::Parse(std::string_view bytes, std::vector<ReadWarning>& warnings,
                       const std::atomic<bool>* cancelled) {
    const std::string text = AsUtf8(bytes);
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<ReadWarning> found;
    LineCursor cursor(text);
    int line = 0;
    std::size_t lines = 0;
    while (!cursor.AtEnd()) {
        if (IsCancelled(cancelled, ++lines)) return {};
        if (line < std::numeric_limits<int>::max()) ++line;  // held, as the log reader holds it
        ParseLine(cursor.Next(), line, entries, found);
    }

    Aliases aliases;
    const ChainEnds chains = EndsOfChains(entries, cancelled);
    if (cancelled && cancelled->load()) return {};
    aliases.names_.assign(chains.ends.begin(), chains.ends.end());
    for (const auto& [alias, entry] : entries) {
        if (const std::optional<std::size_t> end = chains.endOf.at(alias))
            aliases.nameOf_.emplace_hint(aliases.nameOf_.end(), alias, *end);
        else
            found.push_back({entry.line, Quoted(alias) + " = " + Quoted(entry.name) +
                                             " leads into a cycle of aliases; it is skipped"});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    warnings.insert(warnings.end(), found.begin(), found.end());
    return aliases;
}

AliasFile ReadAliasFile(const std::string& path, const std::atomic<bool>* cancelled) {
    AliasFile file;
    file.path = path;
    FileBytes bytes = ReadFileBytes(path);
    file.status = bytes.status;
    file.reason = std::move(bytes.reason);
    if (file.Read()) file.aliases = Aliases::Parse(bytes.bytes, file.warnings, cancelled);
    return file;
}

std::string AliasFileOf(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder + std::string(kAliasFileName);
    return folder + "/" + std::string(kAliasFileName);
}

}  // namespace skald
