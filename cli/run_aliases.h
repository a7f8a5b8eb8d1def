// The alias file of a run over many logs (the standings, the site): the file --aliases names,
// else the skald-aliases.txt of the first folder given that has one.
#pragma once

#include <optional>

#include "report_options.h"
#include "report_writer.h"
#include "season/aliases.h"

namespace skald::cli {

// The alias file, its warnings told; none when the file --aliases names cannot be read,
// which has been told.
std::optional<AliasFile> AliasesOfTheRun(const ReportOptions& options, ReportWriter& writer);

}  // namespace skald::cli
