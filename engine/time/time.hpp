#pragma once
// The clocks of one world. Advanced only by World::Tick with the frame time it is given, so
// tests and the headless runner control time completely.
#include <cstdint>

namespace engine {

class Time {
  public:
    // Game time: scaled by TimeScale().
    float time() const { return static_cast<float>(time_); }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    // Unscaled time of the game (what the game time would be at scale 1).
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    // Real time since the world started; what real-time waits measure.
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    std::int64_t frameCount() const { return frameCount_; }

    // Held: game time and real time stand still, as they do while the window is paused, so
    // every wait waits; only the unscaled clock runs on (what the pause screen's own fades use).
    bool held() const { return held_; }
    void SetHeld(bool held) { held_ = held; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    double TimeExact() const { return time_; }
    double RealtimeExact() const { return realtime_; }

    // Phase 1 of a frame.
    void Advance(double frameSeconds) {
        if (frameSeconds < 0)
            frameSeconds = 0;
        unscaledDeltaTime_ = frameSeconds;
        deltaTime_ = held_ ? 0 : frameSeconds * timeScale_;
        unscaledTime_ += frameSeconds;
        if (!held_)
            realtime_ += frameSeconds;
        time_ += deltaTime_;
        ++frameCount_;
    }

  private:
    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0, realtime_ = 0;
    float timeScale_ = 1;
    bool held_ = false;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
