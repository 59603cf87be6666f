#include <cmath>

#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/observation/game_sections.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyBomber;

float Horizontal(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

template <class Visit>
void ForEachLivingEnemy(const engine::GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy())
        return;
    if (const auto* enemy = object.GetComponent<EnemyBase>(); enemy && enemy->IsAlive())
        visit(*enemy);
    for (const engine::Transform* child : object.transform().children())
        ForEachLivingEnemy(child->gameObject(), visit);
}

}  // namespace

nlohmann::json EnemiesState(engine::World& world) {
    const auto* controller = world.FindFirstObjectOfType<LevelManagerController>();
    const PrefabBasedLevelManager* manager =
        controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    nlohmann::json enemies = nlohmann::json::array();
    if (!manager || manager->Towers().empty())
        return enemies;
    const Level::TowerList& towers = manager->Towers();
    auto visit = [&](const EnemyBase& enemy) {
        const engine::Vec3 at = enemy.transform().position();
        // The lane is the nearest tower's across the road.
        std::size_t lane = 0;
        for (std::size_t i = 1; i < towers.size(); ++i)
            if (std::fabs(towers[i]->transform().position().x - at.x) <
                std::fabs(towers[lane]->transform().position().x - at.x))
                lane = i;
        enemies.push_back({{"name", enemy.gameObject().name()},
                           {"kind", dynamic_cast<const EnemyBomber*>(&enemy) ? "bomber" : "simple"},
                           {"hp", enemy.CurrentHp()},
                           {"max_hp", enemy.MaxHp()},
                           {"lane", lane},
                           {"distance", Horizontal(at, towers[lane]->transform().position())},
                           {"screen", ScreenPoint(world, enemy.ModelTransform().position())}});
    };
    world.scenes().ForEachScene([&](const engine::Scene& scene) {
        for (const engine::GameObject* root : scene.rootObjects())
            ForEachLivingEnemy(*root, visit);
    });
    return enemies;
}

}  // namespace game::dev
