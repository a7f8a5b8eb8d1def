// The season's texts in the window's language: the core hands the standings' columns by their
// English headings and the logs' counts as numbers; the window words them, so that a German
// or Dutch desktop reads them in its own language (skald-report keeps the English).
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "season/aliases.h"
#include "season/log_counts.h"
#include "season/standings.h"
#include "season/standings_table.h"

namespace skald::ui {

// The heading of a column of the standings, translated; a heading unknown here as it stands.
QString HeadingText(std::string_view heading);
// "12 logs read, 1 with warnings, 0 failed".
QString LogCountsWords(const LogCounts& counts);
// "Stopped after 10 of 200 logs: 10 logs read, 0 with warnings, 0 failed".
QString StoppedReadWords(const LogCounts& counts, int total);
// Why a log is listed apart, by its file name: "internet_x.log: failed: REASON" or
// "internet_y.log: read with 12 warnings", then its first warnings ("line 23: ...") and
// "and 9 more"; none for a log read cleanly. The warnings' sentences stay the reader's.
QStringList LogProblemWords(const LogStatus& log);
// "skald-aliases.txt: 3 aliases applied", then the file's warnings; none unless it was read.
QStringList AliasFileWords(const AliasFile& file);

}  // namespace skald::ui
