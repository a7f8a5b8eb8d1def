// The plain-text report of one battle log for a terminal: a heading naming the file, the
// battle summary with the captions of the summary panel and the two sides, the army table of
// every player slot in use, and the War Belt report as it goes to the clipboard.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "battle_report.h"

namespace skald::cli {

// The army tables are split into blocks of columns that fit in `width`. Every line is held to
// `width` columns, so the text stays small whatever the log holds.
void WriteTextReport(const BattleReport& report, std::size_t width, std::ostream& out);
// The same text added to `out`.
void AppendTextReport(const BattleReport& report, std::size_t width, std::string& out);

}  // namespace skald::cli
