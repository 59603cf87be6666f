#pragma once
// The flow subsystem's part of the game scene: the level holder, the level manager and its
// controller, the victory fireworks and the main controller, linked to each other and to what
// the other subsystems built.
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_builder.hpp"
#include "game/combat/enemy_pool/enemy_parent.hpp"
#include "game/flow/flow_content.hpp"

class SceneData;
class SceneUI;

namespace game {

// What the flow takes from the other subsystems.
struct FlowInputs {
    SceneUI& sceneUI;
    SceneData& sceneData;
    engine::Color fireworksColour;
    const BoardObjects& board;
    // The nodes the pooled enemies are kept under, reached through the level holder.
    engine::Ref<Game::Scripts::Gameplay::EnemyParent> enemyParent{};  // optional
};

void BuildFlow(engine::World& world, const FlowContent& content, const FlowInputs& inputs);

}  // namespace game
