/*
 * Looks up the alias file first and judges the outcome after, so the caller gets nothing only when
 * a file named by option failed.
 */
#include "run_aliases.h"

#include "read/battle_log_folder.h"
#include "read/file_bytes.h"

namespace skald::cli {

namespace {

AliasFile FindAliases(const ReportOptions& options) {
    if (!options.aliasesFile.empty()) return ReadAliasFile(options.aliasesFile);
    for (const std::string& path : options.logs) {
        if (!IsFolder(path)) continue;
        AliasFile file = ReadAliasFile(AliasFileOf(path));
        // Any status but NotFound ends the search: an unreadable file in the first folder hides a
        // readable one in the second.
        if (file.status != FileStatus::NotFound) return file;
    }
    return {};
}

}  // namespace

std::optional<AliasFile> AliasesOfTheRun(const ReportOptions& options, ReportWriter& writer) {
    AliasFile aliases = FindAliases(options);
    // AliasesFailed lets NotFound pass, so the second test catches a named file that is missing.
    if (AliasesFailed(aliases) || (!aliases.Read() && !options.aliasesFile.empty())) {
        writer.TellFailure(aliases.path, aliases.reason);
        if (!options.aliasesFile.empty()) return std::nullopt;
    }
    writer.TellWarnings(aliases.path, aliases.warnings);
    return aliases;
}

}  // namespace skald::cli
