#pragma once
// Haptic presets as the browser's vibration: short patterns on phones that support it, silently
// nothing elsewhere (desktops, and browsers without the vibration API).
#include "engine/services/haptics.hpp"

namespace bb::web {

class WebHaptics : public engine::HapticsBackend {
  public:
    void Play(engine::HapticPreset preset) override;
};

}  // namespace bb::web
