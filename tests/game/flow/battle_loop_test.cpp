// A level's turns in the booted game, driven through the engine's input like a player.
#include <gmock/gmock.h>

#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using test::RunSeconds;

namespace {

using Game::Scripts::Gameplay::EnemyBase;

class BattleLoop : public test::BoardFixture {
  protected:
    // Drops the one-block figure on a free cell of the top row.
    void DropOneBlock(int x) {
        FigureView& figure = Offer(kOneBlock);
        DragOver(figure, {{x, 4}});
    }
};

TEST_F(BattleLoop, ADropPlaysATurnThatEndsWithAWaveAndTheNextFigure) {
    Play();
    const int total = level().CountEnemiesOnLevel();
    const int atStart = level().CountSpawnedEnemies();
    ASSERT_GT(atStart, 0);
    // Positions are noted before the drop, so the loop at the end measures the movement of exactly
    // one turn.
    std::vector<std::pair<engine::Ref<EnemyBase>, float>> before;
    std::vector<const EnemyBase*> killed;
    engine::ConnectionList deaths;
    for (const auto& enemy : level().TempEnemies()) {
        before.emplace_back(enemy, enemy->transform().position().z);
        // The callback writes to killed by reference. deaths, which holds the subscriptions, is
        // declared after it and so is destroyed first.
        deaths.Add(enemy->OnDeath.Subscribe([&](EnemyBase& e) { killed.push_back(&e); }));
    }
    DropOneBlock(2);
    // Input closes with the drop and is open again only after the turn has run its course.
    EXPECT_FALSE(raycast().IsCanTakeFigure());
    RunSeconds(world, kTurnSeconds);
    EXPECT_TRUE(raycast().IsCanTakeFigure());
    EXPECT_NE(Offered(), nullptr);
    EXPECT_EQ(level().TurnsCompleted(), 1);
    // A wave brings five enemies, or what is left: with 12 in the level and 10 spawned, the count
    // becomes 12, not 15.
    EXPECT_EQ(level().CountSpawnedEnemies(), std::min(total, atStart + 5));
    EXPECT_EQ(level().CountDeathEmemies() + static_cast<int>(level().TempEnemies().size()),
              level().CountSpawnedEnemies());
    for (const auto& [enemy, z] : before) {
        // Enemies that died in the turn are left out; the others must have moved 1.2 towards
        // smaller z.
        if (std::find(killed.begin(), killed.end(), enemy.Get()) == killed.end()) {
            EXPECT_NEAR(enemy->transform().position().z, z - 1.2f, 1e-3f) << "one step closer";
        }
    }
}

}  // namespace
