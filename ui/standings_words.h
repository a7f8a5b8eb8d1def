// The season's texts in the window's language: the core hands the standings' columns by their
// English headings and the logs' counts as numbers; the window words them, so that a German
// or Dutch desktop reads them in its own language (skald-report keeps the English).
#pragma once

#include <QString>
#include <string_view>

#include "season/log_counts.h"
#include "season/standings_table.h"

namespace skald::ui {

// The heading of a column of the standings, translated; a heading unknown here as it stands.
QString HeadingText(std::string_view heading);
// "12 logs read, 1 with warnings, 0 failed".
QString LogCountsWords(const LogCounts& counts);
// "Stopped after 10 of 200 logs: 10 logs read, 0 with warnings, 0 failed".
QString StoppedReadWords(const LogCounts& counts, int total);

}  // namespace skald::ui
