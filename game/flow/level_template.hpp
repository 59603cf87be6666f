#pragma once
// Turns a level definition into the template the level manager instantiates.
#include "engine/core/template.hpp"
#include "game/flow/level_definition.hpp"

namespace game {

engine::Template MakeLevelTemplate(const LevelDefinition& definition);

}  // namespace game
