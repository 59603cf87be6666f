#pragma once
// The player's switches, each kept in the store as 1 (on) or 0 (off); missing means on.

class Settings {
  public:
    static constexpr const char* Vibration = "Vibration";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Music = "Music";
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);
    // Setting these also switches the current world's sound at once.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
};
