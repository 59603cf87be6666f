#pragma once
// The one entry point for gameplay code that wants a haptic pulse.
#include "game/ui/my_haptic_types.hpp"

class MyVibration {
  public:
    // Dropped at once while vibration is switched off; otherwise merged into this frame's pulse.
    static void Haptic(MyHapticTypes hapticType);
};
