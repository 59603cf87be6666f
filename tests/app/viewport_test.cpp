#include "app/sdl/viewport.hpp"

#include <gtest/gtest.h>

namespace bb::sdl {
namespace {

TEST(ViewportTest, FillsTheWholeOutputWhateverItsShape) {
    struct Case {
        int outputWidth, outputHeight;
        Viewport expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // 9:16
        {1920, 1080, {0, 0, 1920, 1080}},  // landscape monitor: no bars at the sides
        {360, 840, {0, 0, 360, 840}},      // 9:21 phone: no bars above and below
        {1, 1, {0, 0, 1, 1}},              // a collapsed window still has a screen
        {0, 0, {0, 0, 1, 1}},
        {-5, 7, {0, 0, 1, 7}},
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
