/*
 * Builds a sort key from a battle's date, time and path and compares two such keys; only the ISO
 * date is a new string, the rest are slices of the caller's texts.
 */
#include "season/battle_order.h"

#include <tuple>

#include "read/iso_date.h"

namespace skald {

namespace {

std::string_view Blankless(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view LastPart(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

BattleOrder OrderOf(std::string_view date, std::string_view time, std::string_view path) {
    return {IsoDate(date), Blankless(time), LastPart(path), path};
}

bool EarlierBattle(const BattleOrder& a, const BattleOrder& b) {
    // Without this test an empty date would sort ahead of every real one.
    if (a.Dated() != b.Dated()) return a.Dated();
    return std::tie(a.date, a.time, a.fileName, a.path) <
           std::tie(b.date, b.time, b.fileName, b.path);
}

}  // namespace skald
