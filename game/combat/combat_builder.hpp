#pragma once
// The combat subsystem's part of the game scene: the enemy templates (returned for the
// configuration, which the pool makes enemies from), the two nodes pooled enemies live under,
// a tower at the end of every column of the field, and the wall at the far end of the road.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "game/combat/combat_content.hpp"
#include "game/combat/enemy_pool/enemy_parent.hpp"
#include "game/combat/tower/tower_row.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/combat/tower/wall_view.hpp"
#include "game/config/running_config.hpp"

namespace game {

struct CombatInputs {
    TowerRow towers;
};

struct CombatObjects {
    std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>> towers;
    engine::Ref<Game::Scripts::Gameplay::EnemyParent> enemyParent;
    engine::Ref<Game::Scripts::Gameplay::WallView> wall;
    EnemyTemplates enemyTemplates;
};

CombatObjects BuildCombat(engine::World& world, const CombatContent& content,
                          const CombatInputs& inputs);

}  // namespace game
