/*
 * Words the counts of a batch as text, with CountedText choosing the noun's form.
 */
#include "season/log_counts.h"

#include "read/text_rules.h"

namespace skald {

std::string CountedText(long long n, std::string_view noun, std::string_view plural) {
    std::string text = NumberText(n) + " ";
    // Zero takes the plural too, so an empty batch starts with "0 logs".
    if (n == 1) return text.append(noun);
    if (!plural.empty()) return text.append(plural);
    return text.append(noun).append("s");
}

std::string LogCountsText(const LogCounts& counts) {
    return CountedText(counts.read, "log") + " read, " + NumberText(counts.withWarnings) +
           " with warnings, " + NumberText(counts.failed) + " failed";
}

}  // namespace skald
