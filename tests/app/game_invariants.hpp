#pragma once
// The game's bookkeeping, checked after a frame however it was played: no turn hangs, every
// enemy a level counts as alive is alive and on the road, kills and the living add up to the
// enemies placed, and the enemy pool grows no further than the enemies a level can field at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/world.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/flow/game_initialization.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "support/kept_find.hpp"

namespace test {

class GameInvariants {
  public:
    // A turn (volleys, fights, the enemies' step, a wave) takes a few seconds; this is far past
    // any.
    static constexpr double kTurnLimitSeconds = 60;

    GameInvariants(engine::World& world, double frameSeconds)
        : world_(world), frameSeconds_(frameSeconds) {}

    void Check() {
        using Game::Scripts::GameControllers::GameInitialization;
        constexpr std::size_t kStartPool =
            GameInitialization::kSimpleEnemies + GameInitialization::kBomberEnemies;
        const auto* controller = KeptOrFound(world_, controller_);
        const PrefabBasedLevelManager* manager =
            controller ? controller->GetPrefabBasedLevelManager() : nullptr;
        const Level* level = manager ? manager->CurrentLevel() : nullptr;
        if (!level || !manager->HasGameplay())
            return;
        const std::int64_t frame = world_.time().frameCount();
        const bool playing = !level->IsWinLevel() && !level->IsLoseLevel();

        turnFrames_ = playing && level->LevelStarted() && !level->GameRaycast().IsCanTakeFigure()
                          ? turnFrames_ + 1
                          : 0;
        EXPECT_LE(turnFrames_ * frameSeconds_, kTurnLimitSeconds)
            << "turn " << level->TurnsCompleted() + 1 << " is stuck at frame " << frame;

        // Once a level is decided its list is no longer kept up (a bomber that breaks the last
        // tower dies after the level has let go of it); while it plays, the list is the truth.
        if (playing) {
            for (const auto& enemy : level->TempEnemies()) {
                ASSERT_TRUE(enemy) << "a removed enemy is counted at frame " << frame;
                EXPECT_TRUE(enemy->IsAlive() && enemy->gameObject().activeInHierarchy())
                    << enemy->gameObject().name() << " is counted alive but is dead at frame "
                    << frame;
            }
            EXPECT_EQ(level->CountDeathEmemies() + static_cast<int>(level->TempEnemies().size()),
                      level->CountSpawnedEnemies())
                << "every placed enemy is either killed or counted alive, frame " << frame;
        }

        mostOnLevel_ = std::max(mostOnLevel_, level->CountEnemiesOnLevel());
        EXPECT_LE(manager->Gameplay().EnemyPool().Count(),
                  kStartPool + static_cast<std::size_t>(mostOnLevel_))
            << "frame " << frame;
    }

  private:
    engine::World& world_;
    engine::Ref<LevelManagerController> controller_;
    double frameSeconds_;
    int turnFrames_ = 0;
    int mostOnLevel_ = 0;
};

}  // namespace test
