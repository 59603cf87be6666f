#pragma once
// One line at a call site: one of the game's effects (sound_names.hpp) in the world of the
// component that makes it.
#include "engine/audio/audio_system.hpp"
#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "game/sound/sound_names.hpp"

namespace game {

inline void PlaySound(const engine::Component& source, const char* name) {
    source.world().Use<engine::audio::AudioSystem>().Play(name);
}

}  // namespace game
