#include "read/line_cursor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace skald {
namespace {

struct SplitCase {
    const char* name;
    std::string_view bytes;
    std::vector<std::string> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> Split(std::string_view bytes) {
    LineCursor cursor(bytes);
    std::vector<std::string> lines;
    while (!cursor.AtEnd()) {
        lines.emplace_back(cursor.Next());
        EXPECT_EQ(cursor.lineNumber(), static_cast<int>(lines.size()));
    }
    return lines;
}

class LineCursorSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(LineCursorSplit, EndsLinesAtCrLfLoneCrAndLoneLf) {
    EXPECT_EQ(Split(GetParam().bytes), GetParam().lines);
}

// clang-format off
const SplitCase kSplitCases[] = {
    {"CrLf",                  "a\r\nb\r\n",       {"a", "b"}},
    {"LoneCr",                "a\rb\r",           {"a", "b"}},
    {"LoneLf",                "a\nb\n",           {"a", "b"}},
    {"Mixed",                 "a\r\nb\rc\nd",     {"a", "b", "c", "d"}},
    {"NoFinalTerminator",     "a\r\nb",           {"a", "b"}},
    {"EmptyLinesKept",        "a\r\n\r\n\r\nb",   {"a", "", "", "b"}},
    {"FinalEmptyLine",        "a\r\n\r\n",        {"a", ""}},
    {"LfThenCrIsTwoEnds",     "a\n\rb",           {"a", "", "b"}},
    {"CrCrLf",                "a\r\r\nb",         {"a", "", "b"}},
    {"OnlyATerminator",       "\r\n",             {""}},
    {"Empty",                 "",                 {}},
    {"TabsStayInTheLine",     "\ta\t\r\n",        {"\ta\t"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Bytes, LineCursorSplit, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineCursor, GivesEmptyLinesOnceAtTheEnd) {
    LineCursor cursor("a\r\n");
    EXPECT_EQ(cursor.lineNumber(), 0);
    EXPECT_EQ(cursor.Next(), "a");
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(cursor.Next(), "");
    EXPECT_EQ(cursor.lineNumber(), 1);  // reading at the end counts no line
}

// The bytes of `text` in a heap block of exactly their size, so that a read past the end is a
// read outside the block (which the sanitizer builds report).
std::unique_ptr<char[]> ExactCopy(const std::string& text) {
    auto copy = std::make_unique<char[]>(text.size());
    if (!text.empty()) std::memcpy(copy.get(), text.data(), text.size());
    return copy;
}

bool TabBit(const LineTabs& tabs, std::size_t at) {
    return (tabs.words[at / 64] >> (at % 64)) & 1;
}

// Lines of every length up to past the noted bytes, with tabs where the compare steps meet
// (16, 32, 64 and 128 bytes) and with NUL and Windows-1252 bytes between them, each ended by
// every terminator or by the end of the bytes: the noting split gives the lines and places the
// plain split gives, and a tab's bit for every tab of a line's first bytes.
TEST(LineCursor, NotesTheTabsOfEveryLineAsBits) {
    const std::string ends[] = {"", "\r", "\n", "\r\n"};
    for (std::size_t length = 0; length <= LineTabs::kBytes + 20; ++length) {
        std::string line(length, 'a');
        for (std::size_t i = 0; i < length; ++i) {
            if (i % 7 == 3) line[i] = '\0';
            if (i % 11 == 5) line[i] = '\x9D';
        }
        for (std::size_t at : {0, 1, 15, 16, 17, 31, 32, 47, 63, 64, 65, 100, 127, 128, 129})
            if (at < length) line[at] = '\t';
        if (length > 0) line[length - 1] = '\t';
        for (const std::string& end : ends) {
            const std::string text = line + end + "x\ty" + end + line;
            const auto bytes = ExactCopy(text);
            const std::string_view view(bytes.get(), text.size());
            LineCursor plain(view), noting(view);
            LineTabs tabs;
            while (!plain.AtEnd()) {
                const std::string_view expected = plain.Next();
                ASSERT_EQ(noting.Next(tabs), expected) << "length " << length;
                ASSERT_EQ(noting.offset(), plain.offset());
                ASSERT_EQ(noting.lineNumber(), plain.lineNumber());
                EXPECT_EQ(tabs.whole, expected.size() <= LineTabs::kBytes);
                for (std::size_t i = 0; i < LineTabs::kBytes; ++i)
                    ASSERT_EQ(TabBit(tabs, i), i < expected.size() && expected[i] == '\t')
                        << "length " << length << ", byte " << i;
            }
            EXPECT_TRUE(noting.AtEnd());
        }
    }
}

TEST(LineTabs, FirstFromFindsTheNextTabOrTellsThereIsNone) {
    LineTabs tabs;
    tabs.words[0] = uint64_t{1} << 5 | uint64_t{1} << 63;
    tabs.words[1] = uint64_t{1} << 2;
    EXPECT_EQ(tabs.FirstFrom(0, 999), 5u);
    EXPECT_EQ(tabs.FirstFrom(5, 999), 5u);
    EXPECT_EQ(tabs.FirstFrom(6, 999), 63u);
    EXPECT_EQ(tabs.FirstFrom(64, 999), 66u);
    EXPECT_EQ(tabs.FirstFrom(67, 999), 999u);
    EXPECT_EQ(tabs.FirstFrom(LineTabs::kBytes, 999), 999u);
}

}  // namespace
}  // namespace skald
