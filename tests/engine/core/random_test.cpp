/*
 * Draws 10000 ints and floats from engine::Random to check their bounds, and that both ends of the
 * int range, 3 and 6, come up.
 */
#include <gtest/gtest.h>

#include "engine/core/random.hpp"

TEST(Random, IntRangeExcludesUpperFloatRangeIncludesBothAndSeedsRepeat) {
    engine::Random r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);

    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
