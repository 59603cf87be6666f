#pragma once
// Headless backend that remembers what was played, so tests can check game feedback.
#include <vector>

#include "engine/services/haptics.hpp"

namespace engine {

class RecordingHapticsBackend : public HapticsBackend {
  public:
    void Play(HapticPreset preset) override { played_.push_back(preset); }

    const std::vector<HapticPreset>& Played() const { return played_; }
    void Clear() { played_.clear(); }

  private:
    std::vector<HapticPreset> played_;
};

}  // namespace engine
