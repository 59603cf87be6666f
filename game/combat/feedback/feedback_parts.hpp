#pragma once
// The combat feedback's pools, made once with the rest of the fight: damage numbers on the
// labels' canvas, blasts, one crumble for every tower, the flashes, and the shake on the main
// camera when there is one. Registers them with the world's CombatFeedback.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/combat/combat_content.hpp"
#include "game/combat/tower/tower_view.hpp"

namespace game {

void BuildCombatFeedback(
    engine::World& world, const CombatContent& content, engine::Transform& labels,
    const std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>>& towers);

}  // namespace game
