#pragma once
// The game scene's camera, which fits itself to the screen, and the fixed scenery it looks at:
// ground, road and wall.
#include "engine/core/world.hpp"
#include "game/flow/stage_content.hpp"

namespace game {

struct StageInputs {
    float topBand;  // reference units under the screen's top edge that the interface takes
};

void BuildStage(engine::World& world, const StageContent& content, const StageInputs& inputs);

}  // namespace game
