#pragma once
// Gives the world's audio system the game's sounds, applies the player's stored switches and
// starts the music. Once per world, when the game starts.
#include "engine/core/world.hpp"
#include "game/sound/sound_content.hpp"

namespace game {

void BuildSound(engine::World& world, const SoundContent& content);

}  // namespace game
