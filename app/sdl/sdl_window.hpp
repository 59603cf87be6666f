#pragma once
// The native window front end: opens the game's window, runs the world frame by frame on the
// wall clock, draws each frame's render list and feeds the player's input to the engine.
// The app's main chooses between this and the headless runner.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.hpp"

namespace bb::sdl {

struct WindowOptions {
    int width = 540;  // window size in screen points (portrait, like a phone)
    int height = 960;
    std::string fontPath;  // empty: $BB_FONT, then the system's font locations
    // Set: render offscreen (no display needed) on the fixed 1/60 s clock and save the last
    // frame as a PNG here.
    std::optional<std::string> screenshotPath;
    int samples = 4;   // multisampling where the GL driver offers it; 0 for none
    long frames = -1;  // frames to run; -1: until the window is closed (screenshots: 1)
};

// Runs until the window closes, the game asks to quit or the frames are done. Returns the
// process exit code: 0 done, 1 the window, its GL context or the renderer failed, 2 no usable font.
// afterEachFrame runs after every drawn frame (the app saves, a test inspects the world).
int RunWindow(engine::World& world, const WindowOptions& options,
              std::function<void()> afterEachFrame = {});

// Whether a desktop display can be opened (false on a machine with no display at all, where
// only screenshots and the headless runner work). Ask before RunWindow without a screenshot
// path: with no display the window would open nowhere and run unseen.
bool HasDisplay();

}  // namespace bb::sdl
