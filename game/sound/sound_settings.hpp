#pragma once
// The player's sound and music switches, each kept in the store as 1 (on) or 0 (off); missing
// means on. Setting one also switches the current world's sound at once.

class SoundSettings {
  public:
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Music = "Music";
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
};
