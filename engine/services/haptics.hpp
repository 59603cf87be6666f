#pragma once
// Haptic feedback: game code calls Play; whichever front end is running supplies the backend
// that actually vibrates. With no backend (headless, or a device without a motor) Play does
// nothing.
#include "engine/services/haptic_preset.hpp"

namespace engine {

class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticPreset preset) = 0;
};

class Haptics {
  public:
    explicit Haptics(HapticsBackend* backend = nullptr) : backend_(backend) {}

    // The backend is not owned and must outlive its use here; nullptr silences haptics.
    void SetBackend(HapticsBackend* backend) { backend_ = backend; }

    void Play(HapticPreset preset) {
        if (backend_)
            backend_->Play(preset);
    }

  private:
    HapticsBackend* backend_;
};

}  // namespace engine
