#include "read/line_cursor.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace skald
