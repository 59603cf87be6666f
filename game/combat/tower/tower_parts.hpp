#pragma once
// Builds one tower of the combat content: its origin is its top, where released pieces land,
// with the model hanging below, the broken model hidden, the contact volume, the power label on
// `labels` (a screen canvas), the arrow start and parent nodes, the destruction effect, and its
// Shooting aimed down `laneDirection` with `wall` for stray arrows.
#include <string>

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "game/combat/combat_content.hpp"
#include "game/combat/tower/tower_view.hpp"

namespace game {

struct TowerPlace {
    std::string name;
    engine::Vec3 top;
    engine::Transform& labels;
    engine::Transform& wall;
};

Game::Scripts::Gameplay::TowerView& BuildTower(engine::World& world, const CombatContent& content,
                                               const TowerPlace& place);

// An arrow: its model along its flight (local z) and a plain volume the wall's trigger meets.
engine::Template MakeArrowTemplate(const ArrowLook& look);

}  // namespace game
