#pragma once
// The combat subsystem on its own, built from the repo's content in a bare world with a camera:
// the five towers (their arrow supplies started), the wall, and an enemy pool. Enemies are placed
// in a tower's lane at a distance from it, with fresh health and the placement colour, as a
// level places them.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/combat_builder.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/config/config_builder.hpp"
#include "game/scene/game_content.hpp"
#include "support/run_seconds.hpp"

namespace test {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyPool;
using Game::Scripts::Gameplay::TowerView;

class CombatFixture : public ::testing::Test {
  protected:
    static constexpr double kTick = 1.0 / 60.0;

    CombatFixture() : content(game::LoadGameContent(BB_CONTENT_DIR)) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        world.BeginConstruction();
        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.transform().SetPosition(content.stage.cameraPosition);
        camera.transform().SetRotation(engine::Quat::Euler(content.stage.cameraEulerAngles));
        camera.AddComponent<engine::Camera>();
        combat = game::BuildCombat(world, content.combat, {.towers = content.board.field.Towers()});
        game::BuildConfig(world, content.config, std::move(combat.enemyTemplates));
        world.EndConstruction();
        pool = std::make_unique<EnemyPool>(combat.enemyParent->EnemySimpleTransform(), sceneData());
        spawn = &world.CreateObject("Spawn").transform();
        world.Tick(kTick);  // the towers start and make their first arrows
    }
    ~CombatFixture() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    SceneData& sceneData() { return world.Use<game::RunningConfig>().Data(); }
    TowerView& Tower(int lane) { return *combat.towers.at(static_cast<std::size_t>(lane)); }
    Game::Scripts::Gameplay::Shooting& Shots(int lane) { return Tower(lane).Shooting(); }

    // An enemy of `kind` in `lane`, `distance` world units down the road from its tower.
    EnemyBase& Place(std::string_view kind, int lane, float distance, int health) {
        engine::Vec3 tower = Tower(lane).transform().position();
        spawn->SetPosition({tower.x, 0, tower.z + distance});
        EnemyBase& enemy = pool->GetEnemy(*spawn, nullptr, kind);
        enemy.SetHealthColor(&sceneData().HealthColor());
        enemy.SetScaleModel(&sceneData().HealthScale());
        enemy.SetStartHealth(health);
        enemy.EnemyMeshRenderer().material().SetColor(engine::Material::kMainColor,
                                                      sceneData().HealthColor().at(0));
        return enemy;
    }
    EnemyBase& Simple(int lane, float distance, int health) {
        return Place(EnemyPool::kSimple, lane, distance, health);
    }
    EnemyBase& Bomber(int lane, float distance, int health) {
        return Place(EnemyPool::kBomber, lane, distance, health);
    }

    void Run(double seconds) { RunSeconds(world, seconds); }
    // Until every tower holds all 99 arrows.
    void FillArrows() { Run(5.2); }

    engine::World world;
    game::GameContent content;
    game::CombatObjects combat;
    std::unique_ptr<EnemyPool> pool;
    engine::Transform* spawn = nullptr;
};

}  // namespace test
