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

TEST(DecodeWindows1252, EveryKindOfHighByte) {
    struct Case {
        std::string_view byte;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"\x80", "\u20AC"},  // euro sign
        {"\x82", "\u201A"},   {"\x8A", "\u0160"},
        {"\x8C", "\u0152"},   {"\x96", "\u2013"},  // en dash
        {"\x99", "\u2122"},   {"\x9F", "\u0178"},
        {"\x81", "\xC2\x81"},  // the five undefined bytes: control characters
        {"\x8D", "\xC2\x8D"}, {"\x8F", "\xC2\x8F"},
        {"\x90", "\xC2\x90"}, {"\x9D", "\xC2\x9D"},
        {"\xA0", "\u00A0"},   {"\xC6", "\u00C6"},
        {"\xE6", "\u00E6"},   {"\xF0", "\u00F0"},
        {"\xFF", "\u00FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeWindows1252(c.byte), c.utf8)
            << "byte 0x" << std::hex << (static_cast<unsigned>(c.byte[0]) & 0xFF);
}

TEST(DecodeWindows1252, UnitNamesOfTheGame) {
    EXPECT_EQ(DecodeWindows1252("Sk\xE6rings"), "Sk\u00E6rings");
    EXPECT_EQ(DecodeWindows1252("J\xF3msv\xEDkingar \x96 \x80"
                                "5"),
              "J\u00F3msv\u00EDkingar \u2013 \u20AC5");
}

}  // namespace
}  // namespace skald
