// Aliases of player names, so that a player who changed names counts as one: a plain text
// file beside the logs, skald-aliases.txt, whose lines read "Alias = Name". Blank lines and
// lines starting with "#" are ignored. The file is UTF-8 when its bytes are valid UTF-8 (a
// byte order mark is dropped), Windows-1252 otherwise, as the game writes names.
//
// An alias may point to another alias: it stands for the end of the chain. A line that is
// not "Alias = Name", an alias given twice, and every entry whose chain runs into a cycle is
// a warning with its line number; the other entries still apply.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "read/file_bytes.h"
#include "read/read_warnings.h"

namespace skald {

inline constexpr std::string_view kAliasFileName = "skald-aliases.txt";

class Aliases {
public:
    // The name `name` (UTF-8) is counted as: the end of its chain of aliases, or itself.
    const std::string& NameOf(const std::string& name) const;
    // How many aliases apply.
    std::size_t Count() const { return nameOf_.size(); }
    // Every alias that applies, with the name it stands for, by alias (a copy, for a look at
    // them all).
    std::map<std::string, std::string> Entries() const;

    // Reads the text of an alias file: the aliases that apply, the warnings by line. Once
    // `cancelled` is set the read stops soon, with no aliases.
    static Aliases Parse(std::string_view bytes, std::vector<ReadWarning>& warnings,
                         const std::atomic<bool>* cancelled = nullptr);

private:
    // Chains already followed to their end: each end's name is held once, however many
    // aliases lead to it, so that a long name at the end of many aliases costs its length once.
    std::map<std::string, std::size_t> nameOf_;
    std::vector<std::string> names_;
};

struct AliasFile {
    std::string path;  // as given
    FileStatus status = FileStatus::NotFound;
    std::string reason;  // why the file could not be read; empty when it was
    Aliases aliases;     // none unless read
    std::vector<ReadWarning> warnings;

    bool Read() const { return status == FileStatus::Read; }
};

// Reads the alias file at `path` (UTF-8). A file that is not there is told apart from one
// that cannot be read; either way there are no aliases. Once `cancelled` is set the read
// stops soon, with no aliases.
AliasFile ReadAliasFile(const std::string& path, const std::atomic<bool>* cancelled = nullptr);

// The path of the alias file of a folder of logs: `folder`, '/', skald-aliases.txt.
std::string AliasFileOf(const std::string& folder);

}  // namespace skald
