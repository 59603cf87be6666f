/*
 * Checks that multisampling is wanted only below a pixel ratio of 2 and only when allowed.
 */
#include "app/web/multisample_policy.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WebMultisamplePolicy, OnlyCoarseScreensMultisampleAndThePageCanTurnItOff) {
    struct Case {
        double ratio;
        bool allowed, multisample;
    };
    // NaN is unequal to every number and fails every ordering test, yet must count as a coarse
    // screen, as 0 and -3 do.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Case c :
         {Case{1, true, true}, Case{1.5, true, true}, Case{1.99, true, true}, Case{1, false, false},
          Case{2, true, false}, Case{2.625, true, false}, Case{3, true, false}, Case{0, true, true},
          Case{-3, true, true}, Case{nan, true, true}, Case{nan, false, false}})
        EXPECT_EQ(bb::web::WantsMultisampling(c.ratio, c.allowed), c.multisample)
            << c.ratio << (c.allowed ? "" : " (turned off)");
}

}  // namespace
