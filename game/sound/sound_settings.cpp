/*
 * Each setter writes the store first and then passes the same value to the current world's audio
 * system. The getters read the store alone and need no world.
 */
#include "game/sound/sound_settings.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"

bool SoundSettings::SoundEnabled() {
    // Only 1 counts as on; any other stored number reads as off.
    return engine::Prefs::GetInt(Sound, 1) == 1;
}
void SoundSettings::SetSoundEnabled(bool value) {
    engine::Prefs::SetInt(Sound, value ? 1 : 0);
    engine::World::UseCurrent<engine::audio::AudioSystem>().SetEffectsEnabled(value);
}
bool SoundSettings::MusicEnabled() {
    return engine::Prefs::GetInt(Music, 1) == 1;
}
void SoundSettings::SetMusicEnabled(bool value) {
    engine::Prefs::SetInt(Music, value ? 1 : 0);
    engine::World::UseCurrent<engine::audio::AudioSystem>().SetMusicEnabled(value);
}
