#pragma once
// Collects the haptic requests of a frame and plays the most important one, once, after the
// frame's ordinary updates.
#include <array>
#include <map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/services/haptic_preset.hpp"
#include "game/ui/my_haptic_types.hpp"

namespace engine {
class World;
}

class VibrationHandler : public engine::Behaviour {
  public:
    // Late updates of everything else come first.
    static constexpr int kExecutionOrder = 1000;

    VibrationHandler();

    // The current world's handler: the one it remembers, else the scene's, else a new one on a
    // survivor object "[Vibration Handler]".
    static VibrationHandler& Instance();

    void AddVibration(MyHapticTypes hapticType);
    void TryPlayVibration();
    MyHapticTypes CalculateVibrationTypeByOrder() const;
    void PlayVibration(MyHapticTypes hapticType);

    void LateUpdate() override { TryPlayVibration(); }
    void OnDestroy() override;

  private:
    std::vector<MyHapticTypes> _addedVibrationPerFrame;
    std::map<int, engine::HapticPreset> _overrideHapticsType;
    bool _isCanPlayVibro = false;
    std::array<MyHapticTypes, 9> _orderHaptic;
};
