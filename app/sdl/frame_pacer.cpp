/*
 * Each pass of the loop calls BeginFrame, does its work, then calls WaitForFrameEnd, which
 * measures from the start that BeginFrame stored.
 */
#include "app/sdl/frame_pacer.hpp"

#include <SDL.h>

#include <algorithm>

namespace bb::sdl {

FramePacer::FramePacer()
    : frequency_(SDL_GetPerformanceFrequency()), frameStart_(SDL_GetPerformanceCounter()) {}

double FramePacer::Budget(int targetFrameRate) {
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::SecondsSince(std::uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(frequency_);
}

double FramePacer::BeginFrame(int targetFrameRate) {
    // The first frame after a start or pause has nothing to measure: it gets one budget.
    const double elapsed = first_ ? Budget(targetFrameRate) : SecondsSince(frameStart_);
    // Moved only once elapsed has been taken from the old start.
    frameStart_ = SDL_GetPerformanceCounter();
    first_ = false;
    return std::clamp(elapsed, 0.0, kLongestFrameSeconds);
}

void FramePacer::WaitForFrameEnd(int targetFrameRate) const {
    const double left = Budget(targetFrameRate) - SecondsSince(frameStart_);
    // At 60 frames a second the budget is about 16.7 ms: after 10.2 ms of work 6.5 are left, and
    // the cast sleeps 6. Under a millisecond would round to nothing.
    if (left > 0.001)
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void FramePacer::Restart() {
    first_ = true;
}

}  // namespace bb::sdl
