#include "app/sdl/viewport.hpp"

#include <gtest/gtest.h>

namespace bb::sdl {
namespace {

TEST(ViewportTest, ShowsTheLargestCentredPortraitAreaThatFits) {
    struct Case {
        int outputWidth, outputHeight;
        Viewport expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly the game's shape: no bars
        {1080, 1920, {0, 0, 1080, 1920}},   // high-density pixels of the same window
        {1920, 1080, {656, 0, 608, 1080}},  // landscape monitor: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller phone: bars above and below
        {541, 960, {0, 0, 540, 960}},       // one spare column rounds away
        {1, 1, {0, 0, 1, 1}},               // a collapsed window still has a screen
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Viewport v = FitViewport(c.outputWidth, c.outputHeight);
        EXPECT_EQ(v.x, c.expected.x) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.y, c.expected.y) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.width, c.expected.width) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.height, c.expected.height) << c.outputWidth << "x" << c.outputHeight;
    }
}

}  // namespace
}  // namespace bb::sdl
