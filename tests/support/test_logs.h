// Small builders for battle logs written inside the tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "read/read_warnings.h"

namespace skald::test {

// The lines joined, each ended by `eol` (CR LF unless told).
inline std::string Log(std::initializer_list<std::string_view> lines,
                       std::string_view eol = "\r\n") {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += eol;
    }
    return text;
}

inline std::string Log(const std::vector<std::string>& lines, std::string_view eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += eol;
    }
    return text;
}

// A soldier row of 17 tab-separated columns: number, name, honour, column 5, armour,
// weapon, column 11, column 13 and the status in column 17 (columns 14 to 16 empty).
inline std::string SoldierRow(int honour, int armour, int weapon, std::string_view status) {
    return "1\tUlf\t" + std::to_string(honour) + "\t0\t7\t0\t" + std::to_string(armour) + "\t0\t" +
           std::to_string(weapon) + "\t0\t11\t0\t13\t\t\t\t" + std::string(status);
}

// The shortest header: the line that ends it.
inline constexpr std::string_view kHeaderEnd = "Battle Terminated How?:: Rout";

inline std::string Describe(const ReadWarnings& warnings) {
    std::string text;
    for (const ReadWarning& w : warnings.items)
        text += "  line " + std::to_string(w.line) + ": " + w.message + "\n";
    return text.empty() ? "  (no warnings)\n" : text;
}

}  // namespace skald::test
