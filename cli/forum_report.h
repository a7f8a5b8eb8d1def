// The report of one battle log for a forum post, in BBCode or Markdown: a title naming the
// file, the army table of every player slot in use under a title naming the player, and the
// War Belt report.
#pragma once

#include <ostream>

#include "battle/forum_format.h"
#include "battle_report.h"

namespace skald::cli {

// Control characters are written as '?', as in the text report.
void WriteForumReport(const BattleReport& report, ForumFormat format, std::ostream& out);

}  // namespace skald::cli
