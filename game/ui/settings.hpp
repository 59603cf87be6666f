#pragma once
// The player's vibration switch, kept in the store as 1 (on) or 0 (off); missing means on.

class Settings {
  public:
    static constexpr const char* Vibration = "Vibration";
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);
};
