/*
 * Works in a fixed order: the library is loaded first, then both stored switches are set, and the
 * theme is asked for by name last.
 */
#include "game/sound/sound_builder.hpp"

#include "engine/audio/audio_system.hpp"
#include "game/sound/sound_names.hpp"
#include "game/sound/sound_settings.hpp"

namespace game {

void BuildSound(engine::World& world, const SoundContent& content) {
    auto& audio = world.Use<engine::audio::AudioSystem>();
    audio.Load(content.library);
    audio.SetEffectsEnabled(SoundSettings::SoundEnabled());
    audio.SetMusicEnabled(SoundSettings::MusicEnabled());
    audio.PlayMusic(sounds::kMusic);
}

}  // namespace game
