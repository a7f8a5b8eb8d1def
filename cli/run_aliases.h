// The alias file of a run over many logs (the standings, the site): the file --aliases names,
// else the skald-aliases.txt of the first folder given that has one.
#pragma once

#include <optional>

#include "report_options.h"
#include "report_writer.h"
#include "season/aliases.h"

namespace skald::cli {

// The alias file, its warnings told; none when the file --aliases names cannot be read,
// which has been told. A folder's alias file that is there but cannot be read (a pipe, a
// device, no permission) is told too, and the run goes on without aliases.
std::optional<AliasFile> AliasesOfTheRun(const ReportOptions& options, ReportWriter& writer);

// Whether the run's alias file was there and could not be read: the run then fails as it
// does for a log that cannot be read.
inline bool AliasesFailed(const AliasFile& aliases) {
    return !aliases.Read() && aliases.status != FileStatus::NotFound;
}

}  // namespace skald::cli
