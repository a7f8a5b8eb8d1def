/*
 * Proves the test program links with the core, through one LeadingNumber call.
 */
#include "core/text_rules.h"

#include <gtest/gtest.h>

TEST(Smoke, Builds) {
    EXPECT_EQ(skald::LeadingNumber("5"), 5);
}
