// The enemy pool and the spawn markers: growth when every enemy of a kind is busy, reuse of the
// oldest free one with its revived look, unknown kinds, and the markers' editor colours.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/combat/enemy_pool/spawn_point.hpp"
#include "support/combat_fixture.hpp"

namespace {

using Game::Scripts::Gameplay::SpawnPoint;
using test::CombatFixture;
using test::EnemyBase;
using test::EnemyPool;

class Pool : public CombatFixture {};

TEST_F(Pool, GrowsWhenEveryBomberIsBusyThenHandsOutTheOldestHiddenOne) {
    engine::Transform& bombers = combat.enemyParent->EnemyBomberTrasform();
    std::vector<EnemyBase*> made;
    for (int i = 0; i < 20; ++i) {
        made.push_back(&pool->GetEnemy(bombers, &bombers, EnemyPool::kBomber));
        made.back()->SetStartHealth(5);
    }
    EnemyBase& twentyFirst = Bomber(0, 5, 3);
    for (EnemyBase* e : made)
        EXPECT_NE(e, &twentyFirst);
    EXPECT_EQ(twentyFirst.transform().parent(), nullptr);  // made during play: top of the scene

    // Two hide themselves after dying; the older of the two comes back.
    made[7]->TakeDamage(100, true);
    made[3]->TakeDamage(100, true);
    Run(2);
    spawn->SetPosition({1, 0, 6});
    EnemyBase& reused = pool->GetEnemy(*spawn, nullptr, EnemyPool::kBomber);
    EXPECT_EQ(&reused, made[3]);
    EXPECT_TRUE(reused.gameObject().activeSelf());
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_TRUE(reused.EnemyCollider().enabled());
    EXPECT_TRUE(reused.EnemyHealthText().gameObject().activeSelf());
    EXPECT_TRUE(reused.ModelTransform().gameObject().activeSelf());
    EXPECT_EQ(reused.ModelTransform().localScale(), (engine::Vec3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(reused.transform().position(), (engine::Vec3{1, 0, 6}));
    EXPECT_EQ(reused.transform().parent(), &bombers);
}

TEST_F(Pool, AnUnknownKindFailsWithTheSameMessageEveryTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            pool->GetEnemy(*spawn, nullptr, "EnemyGiant");
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The specified enemy type was not found.");
        }
    }
    // The known kinds still work afterwards.
    EXPECT_TRUE(Simple(0, 5, 1).IsAlive());
}

TEST(SpawnPoint, EditorColourShowsTheSimpleFlagFirstThoughTheBomberFlagWins) {
    engine::World world;
    struct Case {
        bool simple, bomber;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{true, false, {1, 0, 0, 1}}, Case{false, true, {1, 0.92156863f, 0.015686275f, 1}},
          Case{true, true, {1, 0, 0, 1}}, Case{false, false, {0.5f, 0.5f, 0.5f, 1}}}) {
        auto& point = world.CreateObject("Point").AddComponent<SpawnPoint>();
        point.Link({.spawnSimpleEnemy = c.simple, .spawnBomberEnemy = c.bomber});
        EXPECT_EQ(point.EditorColor(), c.colour) << c.simple << c.bomber;
    }
}

}  // namespace
