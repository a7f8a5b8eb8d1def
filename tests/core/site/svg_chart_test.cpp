// The charts' numbers.
#include "site/svg_chart.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

TEST(ChartNumber, OneDecimalAtMostAndNoMinusZero) {
    EXPECT_EQ(ChartNumber(76.66), "76.7");
    EXPECT_EQ(ChartNumber(40), "40");
    EXPECT_EQ(ChartNumber(-0.04), "0");
    EXPECT_EQ(ChartNumber(12.04), "12");
}

}  // namespace
}  // namespace skald
