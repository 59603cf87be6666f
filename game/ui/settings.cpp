#include "game/ui/settings.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"

namespace {
bool Enabled(const char* key) {
    return engine::Prefs::GetInt(key, 1) == 1;
}
void Store(const char* key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}
}  // namespace

bool Settings::VibrationEnabled() {
    return Enabled(Vibration);
}
void Settings::SetVibrationEnabled(bool value) {
    Store(Vibration, value);
}
bool Settings::SoundEnabled() {
    return Enabled(Sound);
}
void Settings::SetSoundEnabled(bool value) {
    Store(Sound, value);
    engine::World::UseCurrent<engine::audio::AudioSystem>().SetEffectsEnabled(value);
}
bool Settings::MusicEnabled() {
    return Enabled(Music);
}
void Settings::SetMusicEnabled(bool value) {
    Store(Music, value);
    engine::World::UseCurrent<engine::audio::AudioSystem>().SetMusicEnabled(value);
}
