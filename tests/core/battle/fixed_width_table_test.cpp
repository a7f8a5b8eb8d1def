// Aligned columns for a fixed-width font: widths count characters, not bytes.
#include "battle/fixed_width_table.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

TEST(FixedWidthLines, AlignsEachColumnToItsWidestCell) {
    const std::vector<std::string> lines =
        FixedWidthLines({{"Player", "Cost", "Score"}, {"Æthelred", "300", "20 %"}, {"Ulf", "1250"}},
                        {Align::Left, Align::Right});
    EXPECT_EQ(lines, (std::vector<std::string>{"Player    Cost  Score",  //
                                               "Æthelred   300   20 %",  //
                                               "Ulf       1250"}));
}

TEST(FixedWidthLines, TakesTheGapGivenAndLeavesNoTrailingBlanks) {
    EXPECT_EQ(FixedWidthLines({{"a", ""}, {"bb", "c"}}, {Align::Left, Align::Left}, 1),
              (std::vector<std::string>{"a", "bb c"}));
}

TEST(TextWidth, CountsCharactersOfUtf8) {
    EXPECT_EQ(TextWidth("H\u00faskarl \u2013 \u00c6"), 11u);
    EXPECT_EQ(Padded("\u00c6", 3, Align::Right), "  \u00c6");
    EXPECT_EQ(Padded("toolong", 3, Align::Left), "toolong");
}

}  // namespace
}  // namespace skald
