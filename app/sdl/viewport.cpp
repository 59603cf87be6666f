/*
 * Uses the whole output as the viewport and converts y-down output pixels to y-up screen
 * positions.
 */
#include "app/sdl/viewport.hpp"

#include <algorithm>

namespace bb::sdl {

Viewport FitViewport(int outputWidth, int outputHeight) {
    // An empty output still gives a 1 by 1 viewport.
    return {0, 0, std::max(outputWidth, 1), std::max(outputHeight, 1)};
}

engine::Vec2 OutputToScreen(const Viewport& viewport, float outputX, float outputY) {
    // With y = 0 and height 960, the top edge maps to 960.
    return {outputX - static_cast<float>(viewport.x),
            static_cast<float>(viewport.height) - (outputY - static_cast<float>(viewport.y))};
}

}  // namespace bb::sdl
