/*
 * Returns a slice of the given name, whose text must outlive the result.
 */
#include "season/clan_tag.h"

namespace skald {

std::string_view ClanOf(std::string_view name) {
    if (name.empty() || name.front() != '[') return {};
    const std::size_t close = name.find(']');
    if (close == std::string_view::npos) return {};
    return name.substr(1, close - 1);
}

}  // namespace skald
