// The towers' and enemies' sections of the state snapshot in the booted game.
#include <gtest/gtest.h>

#include "game/combat/enemy_pool/enemy_parent.hpp"
#include "game/combat/enemy_pool/enemy_pool.hpp"
#include "game/config/running_config.hpp"
#include "game/flow/prefab_based_level_holder.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/state_snapshot.hpp"
#include "support/game_fixture.hpp"

namespace {

using Game::Scripts::Gameplay::EnemyPool;
using nlohmann::json;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CombatStateTest : public test::GameFixture {};

TEST_F(CombatStateTest, TowersAndLivingEnemiesAreDescribed) {
    auto& snapshot = world.Use<game::dev::StateSnapshot>();
    game::dev::AddGameSections(snapshot);
    Boot();
    // Only the enemies placed here: the level's own leave the road.
    for (const auto& enemy : manager().Enemies())
        enemy->DeactivateEnemy();
    Tick(60);  // a second of each tower's arrow supply
    auto* holder = world.FindFirstObjectOfType<PrefabBasedLevelHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->EnemyParent());
    // Built on the level's own enemy parent and the running config, so enemies taken from it
    // appear in the snapshot like the level's.
    EnemyPool pool(holder->EnemyParent()->EnemySimpleTransform(),
                   world.Use<game::RunningConfig>().Data());
    const json towers = snapshot.Take().at("towers");
    ASSERT_EQ(towers.size(), 5u);
    for (const json& tower : towers) {
        // The tolerance of one arrow keeps the check from depending on the exact frame of the last
        // supply.
        EXPECT_NEAR(tower.at("arrows").get<double>(), 21, 1);
        EXPECT_EQ(tower.at("broken"), false);
    }

    engine::Transform& spawn = world.CreateObject("Spawn").transform();
    // The snapshot measures distance from the towers' line, so this offset of 4 is the value
    // expected below. Lanes count from 0, which makes the middle one of five lane 2.
    spawn.SetPosition({0, 0, content.board.field.towersZ + 4});  // the middle lane
    auto& bomber = pool.GetEnemy(spawn, nullptr, EnemyPool::kBomber);
    bomber.SetStartHealth(7);
    // Leaves 5 of 7, so hp and max_hp differ and can't be mixed up unnoticed.
    bomber.TakeDamage(2, false);
    spawn.SetPosition({0, 0, content.board.field.towersZ + 6});
    pool.GetEnemy(spawn, nullptr, EnemyPool::kSimple).SetStartHealth(1);
    Tick();
    json enemies = snapshot.Take().at("enemies");
    ASSERT_EQ(enemies.size(), 2u);
    // The two enemies may come in either order, so the bomber is found by its kind.
    const json& first = enemies[0].at("kind") == "bomber" ? enemies[0] : enemies[1];
    EXPECT_EQ(first.at("kind"), "bomber");
    EXPECT_EQ(first.at("hp"), 5);
    EXPECT_EQ(first.at("max_hp"), 7);
    EXPECT_EQ(first.at("lane"), 2);
    EXPECT_NEAR(first.at("distance").get<double>(), 4, 1e-4);
    EXPECT_TRUE(first.at("screen").is_object());
    EXPECT_EQ(first.at("name"), "EnemyBomber");

    // The dead leave the list at once.
    bomber.TakeDamage(5, false);
    enemies = snapshot.Take().at("enemies");
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].at("kind"), "simple");
}

}  // namespace
