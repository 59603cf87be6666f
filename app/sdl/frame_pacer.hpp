#pragma once
// The wall clock of the window loop: measures each frame's time for World::Tick and waits out
// the rest of the frame budget. The front end is the one place that reads real time.
#include <cstdint>

namespace bb::sdl {

inline constexpr double kLongestFrameSeconds = 0.1;  // a stall never turns into a huge step
inline constexpr int kDefaultFrameRate = 60;

class FramePacer {
  public:
    FramePacer();

    // Time since the previous frame began, clamped; starts the new frame.
    double BeginFrame(int targetFrameRate);
    // Sleeps until the frame budget of the target rate is used up.
    void WaitForFrameEnd(int targetFrameRate) const;
    // After a pause: the next frame measures from now, so paused time is not passed on.
    void Restart();

  private:
    static double Budget(int targetFrameRate);
    double SecondsSince(std::uint64_t counter) const;

    std::uint64_t frequency_;
    std::uint64_t frameStart_;
    bool first_ = true;
};

}  // namespace bb::sdl
