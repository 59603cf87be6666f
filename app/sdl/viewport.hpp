#pragma once
// Where the game is shown inside the window: the whole drawable area, whatever its shape (the
// camera and the interface lay themselves out for it), so no bars are ever drawn.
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
// (origin bottom-left of the viewport, y up). Points outside the viewport land outside the screen.
engine::Vec2 OutputToScreen(const Viewport& viewport, float outputX, float outputY);

}  // namespace bb::sdl
