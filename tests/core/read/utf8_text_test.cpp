// Well-formed UTF-8, sequence by sequence, and the code points the tool writes as UTF-8.
#include "read/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace skald {
namespace {

TEST(Utf8SequenceLength, TakesOnlyWellFormedSequences) {
    const struct {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"A", 1},
        {"\xC3\x9E", 2},
        {"\xE2\x82\xAC", 3},
        {"\xF0\x9F\x98\x80", 4},
        {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF
        {"\x80", 0},              // a stray continuation byte
        {"\xC0\xAF", 0},          // overlong "/"
        {"\xC1\xBF", 0},
        {"\xE0\x9F\xBF", 0},      // overlong, three bytes
        {"\xF0\x8F\xBF\xBF", 0},  // overlong, four bytes
        {"\xED\xA0\x80", 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xE2\x82", 0},  // cut off at the end
        {"\xC3(", 0},     // no continuation
        {"\xE2\x82(", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Utf8SequenceLength(c.text, 0), c.length);
        EXPECT_EQ(IsUtf8(c.text), c.length == c.text.size());
        EXPECT_EQ(Utf8SequenceLength("x" + c.text, 1), c.length);
    }
    EXPECT_TRUE(IsUtf8(""));
    EXPECT_TRUE(IsUtf8("\xC3\x9E\xC3\xB3rir \xE2\x82\xAC"));
    EXPECT_FALSE(IsUtf8("\xC3\x9E\xC3"));
}

TEST(EncodeUtf8, WritesOneToThreeBytes) {
    char to[3];
    const struct {
        char32_t codePoint;
        std::string utf8;
    } cases[] = {{U'A', "A"},
                 {0x7F, "\x7F"},
                 {0x80, "\xC2\x80"},
                 {0xFE, "\xC3\xBE"},
                 {0x7FF, "\xDF\xBF"},
                 {0x800, "\xE0\xA0\x80"},
                 {0x20AC, "\xE2\x82\xAC"},
                 {0xFFFF, "\xEF\xBF\xBF"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(to, EncodeUtf8(c.codePoint, to)), c.utf8)
            << static_cast<unsigned>(c.codePoint);
}

}  // namespace
}  // namespace skald
