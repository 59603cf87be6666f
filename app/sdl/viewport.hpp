#pragma once
// Where the game is shown inside the window: the game is laid out for a 9:16 portrait screen,
// so the window shows the largest 9:16 rectangle that fits, centred, with bars around it.
#include "engine/core/math.hpp"

namespace bb::sdl {

// In output pixels, origin top-left of the window's drawable area.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

Viewport FitViewport(int outputWidth, int outputHeight);

// An output pixel position (top-left origin, y down) as a position on the game's screen
// (origin bottom-left of the viewport, y up). Points in the bars land outside the screen.
engine::Vec2 OutputToScreen(const Viewport& viewport, float outputX, float outputY);

}  // namespace bb::sdl
