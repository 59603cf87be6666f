/*
 * Refreshes the world's scene data from the authored copy, then adds the parts that copy lacks.
 */
#include "game/config/config_builder.hpp"

#include <utility>

namespace game {

SceneData& BuildConfig(engine::World& world, const ConfigContent& content,
                       EnemyTemplates templates) {
    RunningConfig& running = world.Use<RunningConfig>();
    SceneData& data = running.Data();
    // Replaces the balance pointer and templates too, so they are set afterwards.
    data = content.sceneData;
    data._simpleEnemyPrefab = std::move(templates.simple);
    data._bomberEnemyPrefab = std::move(templates.bomber);
    data._balanceData = &running.Balance();
    running.Balance().initialBalance = content.initialBalance;
    return data;
}

}  // namespace game
