/*
 * Feeds browser timestamps in milliseconds to the frame clock and checks the seconds it hands on,
 * including stalls, backward steps and pauses. Also checks how many display refreshes make up one
 * frame at a target rate.
 */
#include "app/web/frame_clock.hpp"

#include <gtest/gtest.h>

namespace {

using bb::web::FrameClock;

TEST(WebFrameClock, TicksTheMeasuredIntervalClampedToAStall) {
    FrameClock clock;
    EXPECT_FALSE(clock.Next(1000.0));  // nothing measured yet
    EXPECT_DOUBLE_EQ(*clock.Next(1016.5), 0.0165);
    EXPECT_DOUBLE_EQ(*clock.Next(3000.0), FrameClock::kMaxFrameSeconds);
    EXPECT_DOUBLE_EQ(*clock.Next(2999.0), 0.0);  // a clock that stepped back
    // Measured from the backward reading: 3010 - 2999 is 11 ms.
    EXPECT_DOUBLE_EQ(*clock.Next(3010.0), 0.011);
}

TEST(WebFrameClock, PausedTimeNeverReachesTheWorld) {
    FrameClock clock;
    clock.Next(0.0);
    clock.Next(16.0);
    clock.Pause();
    EXPECT_TRUE(clock.paused());
    EXPECT_FALSE(clock.Next(32.0));
    EXPECT_FALSE(clock.Next(60000.0));
    clock.Resume();
    EXPECT_FALSE(clock.Next(60050.0));  // the first frame back only starts measuring
    EXPECT_DOUBLE_EQ(*clock.Next(60066.0), 0.016);
}

TEST(WebFrameClock, RefreshesPerFrameApproximateTheTargetRate) {
    struct Case {
        int target, refreshes;
    };
    // Based on 60 refreshes a second: 60 / 20 gives 3, while 45 comes out as 1. Targets of zero or
    // less also give 1.
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{60, 1}, Case{120, 1}, Case{45, 1}, Case{30, 2},
                   Case{20, 3}, Case{1, 60}})
        EXPECT_EQ(bb::web::RefreshesPerFrame(c.target), c.refreshes) << c.target;
}

}  // namespace
