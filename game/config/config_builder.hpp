#pragma once
// The config subsystem's part of the game scene: the world's running configuration.
#include "engine/core/world.hpp"
#include "game/config/config_content.hpp"
#include "game/config/running_config.hpp"

namespace game {

// Fills the world's running configuration from the authored values and the built templates, at
// each build of the game scene; the balance keeps what the player has.
SceneData& BuildConfig(engine::World& world, const ConfigContent& content,
                       EnemyTemplates templates);

}  // namespace game
