/*
 * Puts the counts into one line of text; only a count of exactly 1 takes "log", so 0 gives "0 logs
 * read".
 */
#include "log_counts.h"

#include "text_rules.h"

namespace skald {

std::string LogCountsText(const LogCounts& counts) {
    return NumberText(counts.read) + (counts.read == 1 ? " log" : " logs") + " read, " +
           NumberText(counts.withWarnings) + " with warnings, " + NumberText(counts.failed) +
           " failed";
}

}  // namespace skald
