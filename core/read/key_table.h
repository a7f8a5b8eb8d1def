// A table of "Key::value" lines and the record fields they fill, shared by the header, player
// and unit readers: each row says where the value starts, whether it is trimmed and how it is
// converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "read/read_warnings.h"
#include "read/text_rules.h"

namespace skald {

enum class Conversion {
    Text,         // as cut, blanks and tabs kept
    TrimmedText,  // less the spaces at both ends
    Leading32,    // LeadingNumber, rounded into 32 bits
    Leading16,    // LeadingNumber, rounded into 16 bits
    Strict16,     // StrictNumber, rounded into 16 bits; 0 when the text is not a number
};

inline constexpr std::size_t kToEnd = std::string_view::npos;

template <typename Record>
struct KeyField {
    std::string_view key;
    std::size_t valueFrom;  // 1-based position of the value's first character
    std::size_t valueLength;
    Conversion conversion;
    std::string Record::*text = nullptr;
    int32_t Record::*number32 = nullptr;
    int16_t Record::*number16 = nullptr;
};

namespace key_table_detail {

inline std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

template <typename Int>
Int Stored(Rounded<Int> r, std::string_view key, ReadWarnings* warnings, int line) {
    // The texts of these warnings are built only for a list that keeps them: the header lines
    // are read again without one.
    if (r.held && warnings)
        Warn(warnings, line,
             "the value of " + Quoted(key) + " does not fit its field; held at " +
                 NumberText(r.value));
    return r.value;
}

}  // namespace key_table_detail

// Stores the value of `regel` in `record` when `regel` starts with the row's key; returns
// whether it did.
template <typename Record>
bool ApplyKey(const KeyField<Record>& k, std::string_view regel, Record& record,
              ReadWarnings* warnings, int line) {
    using namespace key_table_detail;
    if (!StartsWithKey(regel, k.key)) return false;
    const std::string_view value = ValueFrom(regel, k.valueFrom, k.valueLength);
    switch (k.conversion) {
        case Conversion::Text:
            (record.*k.text).assign(value);
            break;
        case Conversion::TrimmedText:
            (record.*k.text).assign(Trimmed(value));
            break;
        case Conversion::Leading32:
            record.*k.number32 =
                Stored(RoundHalfEven32(LeadingNumber(value)), k.key, warnings, line);
            break;
        case Conversion::Leading16:
            record.*k.number16 =
                Stored(RoundHalfEven16(LeadingNumber(value)), k.key, warnings, line);
            break;
        case Conversion::Strict16: {
            const auto number = StrictNumber(value);
            if (!number) {
                if (warnings)
                    Warn(warnings, line,
                         "the value of " + Quoted(k.key) + " is not a number; 0 is taken");
                record.*k.number16 = 0;
            } else {
                record.*k.number16 = Stored(RoundHalfEven16(*number), k.key, warnings, line);
            }
            break;
        }
    }
    return true;
}

// Applies the first row of `table` whose key `regel` starts with. The keys of one table are
// distinct prefixes, so testing them in order and stopping at the first match is the same as
// testing every row.
template <typename Record, typename Table>
void ApplyKeys(const Table& table, std::string_view regel, Record& record, ReadWarnings* warnings,
               int line) {
    for (const KeyField<Record>& k : table)
        if (ApplyKey(k, regel, record, warnings, line)) return;
}

}  // namespace skald
