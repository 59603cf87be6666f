#pragma once
// Haptic presets played as short rumbles on a connected game controller. Without a controller
// every preset is silent. Needs the game-controller subsystem initialised while it lives.
#include <SDL.h>

#include <cstdint>

#include "engine/services/haptics.hpp"

namespace bb::sdl {

struct Rumble {
    std::uint16_t lowFrequency = 0;  // motor strengths, 0..0xFFFF
    std::uint16_t highFrequency = 0;
    std::uint32_t milliseconds = 0;  // always short: feedback, not a buzz
};

inline constexpr std::uint32_t kLongestRumbleMs = 50;

Rumble RumbleFor(engine::HapticPreset preset);

class SdlHaptics : public engine::HapticsBackend {
  public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Follows controllers being plugged in and out (the window loop forwards its events).
    void HandleEvent(const SDL_Event& event);
    void Play(engine::HapticPreset preset) override;

    bool hasController() const { return controller_ != nullptr; }

  private:
    void OpenFirstAvailable();
    void Close();

    SDL_GameController* controller_ = nullptr;
};

}  // namespace bb::sdl
