#pragma once
// The flow subsystem's part of the game scene: the level holder, the level manager and its
// controller, the victory fireworks and the main controller, linked to each other and to what
// the other subsystems built.
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "game/flow/flow_content.hpp"
#include "game/gameplay/board_builder.hpp"

class SceneData;
class SceneUI;

namespace game {

// What the flow takes from the other subsystems.
struct FlowInputs {
    SceneUI& sceneUI;
    SceneData& sceneData;
    engine::Color fireworksColour;
    const BoardObjects& board;
};

void BuildFlow(engine::World& world, const FlowContent& content, const FlowInputs& inputs);

}  // namespace game
