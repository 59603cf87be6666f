#pragma once
// Turns the page's animation-frame timestamps into the frame times the world is ticked with:
// the measured interval, clamped so a stall (a slow frame, a debugger) never jumps the game
// far ahead. While paused there is no frame time at all: game and real clocks both stand still.
#include <optional>

namespace bb::web {

class FrameClock {
  public:
    static constexpr double kMaxFrameSeconds = 0.1;

    // Seconds to tick for the frame at `nowMs` (milliseconds of any monotonic clock), or nothing
    // while paused and on the first frame after starting or resuming, which has no interval
    // to measure yet.
    std::optional<double> Next(double nowMs);

    void Pause() { paused_ = true; }
    // The time spent paused is never handed to the world.
    void Resume() {
        paused_ = false;
        lastMs_.reset();
    }
    bool paused() const { return paused_; }

  private:
    std::optional<double> lastMs_;
    bool paused_ = false;
};

// How many display refreshes each frame should last to come close to the game's target frame
// rate (-1 or 0: every refresh), assuming the common 60 Hz display.
int RefreshesPerFrame(int targetFrameRate);

}  // namespace bb::web
