// A table of "Key::value" lines and the record fields they fill, shared by the header, player
// and unit readers: each row says where the value starts, whether it is trimmed and how it is
// converted.
#pragma once

#include <array>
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

// The rows of a key table by the first byte of their keys, each byte's rows in the table's
// order: a line is compared only with the keys that begin as it does. Most lines of a log
// begin as no header key does, or as one or two of its 22 keys.
template <std::size_t N>
class KeyIndex {
    static_assert(N < 255, "row numbers are bytes");

public:
    static constexpr uint8_t kEnd = 255;

    template <typename Record>
    constexpr explicit KeyIndex(const std::array<KeyField<Record>, N>& table) {
        first_.fill(kEnd);
        next_.fill(kEnd);
        for (std::size_t i = N; i-- > 0;) {  // from the last, so that each chain runs forwards
            const auto byte = static_cast<unsigned char>(table[i].key[0]);
            next_[i] = first_[byte];
            first_[byte] = static_cast<uint8_t>(i);
        }
    }

    // The first row whose key begins with `byte`, kEnd when none does.
    constexpr uint8_t First(char byte) const { return first_[static_cast<unsigned char>(byte)]; }
    // The next row after `row` whose key begins with the same byte, kEnd after the last.
    constexpr uint8_t Next(uint8_t row) const { return next_[row]; }

private:
    std::array<uint8_t, 256> first_{};
    std::array<uint8_t, N> next_{};
};

// Applies the first row of `table` whose key `regel` starts with, looked up through the
// table's index. The keys of one table are distinct prefixes, so testing them in order and
// stopping at the first match is the same as testing every row.
template <typename Record, std::size_t N>
void ApplyKeys(const std::array<KeyField<Record>, N>& table, const KeyIndex<N>& index,
               std::string_view regel, Record& record, ReadWarnings* warnings, int line) {
    if (regel.empty()) return;  // every key has a first byte
    for (uint8_t row = index.First(regel[0]); row != KeyIndex<N>::kEnd; row = index.Next(row))
        if (ApplyKey(table[row], regel, record, warnings, line)) return;
}

}  // namespace skald
