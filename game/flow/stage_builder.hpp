#pragma once
// The game scene's camera and the fixed scenery it looks at: ground, road and wall.
#include "engine/core/world.hpp"
#include "game/flow/stage_content.hpp"

namespace game {

void BuildStage(engine::World& world, const StageContent& content);

}  // namespace game
