#include "read/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace skald {
namespace {

TEST(DecodeWindows1252, AsciiPassesThrough) {
    EXPECT_EQ(DecodeWindows1252("Huscarls \t1-2"), "Huscarls \t1-2");
    EXPECT_EQ(DecodeWindows1252(""), "");
    EXPECT_EQ(DecodeWindows1252(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

// The 32 bytes where Windows-1252 departs from Latin-1, each on its own, then a few of the
// bytes above them that map to the code point of their number.
TEST(DecodeWindows1252, EveryHighByte) {
    struct Case {
        std::string_view byte;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"\x80", "\u20AC"},    // euro sign
        {"\x81", "\xC2\x81"},  // undefined: the control character of its number
        {"\x82", "\u201A"},    // single low-9 quotation mark
        {"\x83", "\u0192"},    // f with hook
        {"\x84", "\u201E"},    // double low-9 quotation mark
        {"\x85", "\u2026"},    // ellipsis
        {"\x86", "\u2020"},    // dagger
        {"\x87", "\u2021"},    // double dagger
        {"\x88", "\u02C6"},    // circumflex
        {"\x89", "\u2030"},    // per mille
        {"\x8A", "\u0160"},    // S with caron
        {"\x8B", "\u2039"},    // single left angle quotation mark
        {"\x8C", "\u0152"},    // OE
        {"\x8D", "\xC2\x8D"},  // undefined
        {"\x8E", "\u017D"},    // Z with caron
        {"\x8F", "\xC2\x8F"},  // undefined
        {"\x90", "\xC2\x90"},  // undefined
        {"\x91", "\u2018"},    // left single quotation mark
        {"\x92", "\u2019"},    // right single quotation mark
        {"\x93", "\u201C"},    // left double quotation mark
        {"\x94", "\u201D"},    // right double quotation mark
        {"\x95", "\u2022"},    // bullet
        {"\x96", "\u2013"},    // en dash
        {"\x97", "\u2014"},    // em dash
        {"\x98", "\u02DC"},    // small tilde
        {"\x99", "\u2122"},    // trade mark
        {"\x9A", "\u0161"},    // s with caron
        {"\x9B", "\u203A"},    // single right angle quotation mark
        {"\x9C", "\u0153"},    // oe
        {"\x9D", "\xC2\x9D"},  // undefined
        {"\x9E", "\u017E"},    // z with caron
        {"\x9F", "\u0178"},    // Y with diaeresis
        {"\xA0", "\u00A0"},   {"\xC6", "\u00C6"}, {"\xE6", "\u00E6"},
        {"\xF0", "\u00F0"},   {"\xFF", "\u00FF"},
    };
    for (const Case& c : cases) {
        const unsigned byte = static_cast<unsigned>(c.byte[0]) & 0xFF;
        EXPECT_EQ(DecodeWindows1252(c.byte), c.utf8) << "byte 0x" << std::hex << byte;
    }
}

TEST(DecodeWindows1252, UnitNamesOfTheGame) {
    EXPECT_EQ(DecodeWindows1252("Sk\xE6rings"), "Sk\u00E6rings");
    EXPECT_EQ(DecodeWindows1252("J\xF3msv\xEDkingar \x96 \x80"
                                "5"),
              "J\u00F3msv\u00EDkingar \u2013 \u20AC5");
}

}  // namespace
}  // namespace skald
