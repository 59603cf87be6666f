#pragma once
// One line at a call site: one of the game's effects (sound_names.hpp) in the world of the
// component that makes it. Out of line, so the many call sites stay small.
#include "engine/core/component.hpp"
#include "game/sound/sound_names.hpp"

namespace game {

void PlaySound(const engine::Component& source, const char* name);

}  // namespace game
