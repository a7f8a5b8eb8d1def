#include "read/windows_1252.h"

#include <array>
#include <cstdint>

#include "read/utf8_text.h"

namespace skald {

namespace {

// Code points of the bytes 0x80 to 0x9F; the others map to the code point of their number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

std::size_t Utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const char32_t cp = Windows1252CodePoint(static_cast<uint8_t>(c));
        length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    }
    return length;
}

}  // namespace

char32_t Windows1252CodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

std::string DecodeWindows1252(std::string_view text) {
    std::string out;
    // Exactly as long as it will be: a text that grew as it went would hold twice its
    // length for a while, a long name's bytes and the larger copy they move to.
    out.reserve(Utf8Length(text));
    char utf8[3];
    for (const char c : text)
        out.append(utf8, EncodeUtf8(Windows1252CodePoint(static_cast<uint8_t>(c)), utf8));
    return out;
}

}  // namespace skald
