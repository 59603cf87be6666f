/*
 * Passes the name unchanged to the audio system of the source component's own world.
 */
#include "game/sound/play_sound.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace game {

void PlaySound(const engine::Component& source, const char* name) {
    source.world().Use<engine::audio::AudioSystem>().Play(name);
}

}  // namespace game
