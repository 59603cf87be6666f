/*
 * Checks integer helpers at the ends of the int range, where plain arithmetic would overflow.
 */
#include "game/common/saturating.hpp"

#include <gtest/gtest.h>

using game::kIntMax;
using game::kIntMin;

TEST(Saturating, AddAndSubtractHoldAtBothLimits) {
    struct Case {
        int a, b, sum, difference;
    };
    // Only a true result outside the range is held: `kIntMin` + `kIntMax` is simply -1, while
    // `kIntMin` - `kIntMax` stops at `kIntMin`.
    for (Case c : {Case{kIntMax, 1, kIntMax, kIntMax - 1}, Case{kIntMin, -1, kIntMin, kIntMin + 1},
                   Case{kIntMin, 1, kIntMin + 1, kIntMin}, Case{kIntMax, -1, kIntMax - 1, kIntMax},
                   Case{kIntMax, kIntMax, kIntMax, 0}, Case{kIntMin, kIntMax, -1, kIntMin},
                   Case{2, 3, 5, -1}}) {
        EXPECT_EQ(game::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(game::SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(Saturating, WrapMovesByWholeCyclesFromAnyValue) {
    struct Case {
        int value, lo, hi, wrapped;
    };
    // For `kIntMax` into [1, 10], 2147483647 lies 2147483646 above 1; the remainder by 10 is 6, so
    // the result is 1 + 6 = 7.
    for (Case c :
         {Case{11, 1, 10, 1}, Case{0, 1, 10, 10}, Case{-10, 1, 10, 10}, Case{-11, 1, 10, 9},
          Case{kIntMax, 1, 10, 7}, Case{kIntMin, 1, 10, 2}, Case{kIntMin, 0, 0, 0},
          Case{kIntMax, kIntMin, kIntMax, kIntMax}, Case{kIntMin, kIntMin, kIntMax, kIntMin},
          Case{kIntMin, kIntMax - 1, kIntMax, kIntMax - 1}}) {
        EXPECT_EQ(game::WrapToRange(c.value, c.lo, c.hi), c.wrapped)
            << c.value << " into [" << c.lo << ", " << c.hi << "]";
    }
}
