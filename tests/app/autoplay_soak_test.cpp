// The bot plays many outcomes on several seeds while the game's bookkeeping is checked after
// every frame: no turn hangs, every enemy a level counts as alive is alive and on the road, and
// the enemy pool grows no further than the enemies a level can field at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/native/autoplay_bot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/config/running_config.hpp"
#include "game/flow/game_initialization.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "tests/app/game_invariants.hpp"

namespace {

using game::dev::LevelResult;
using Game::Scripts::GameControllers::GameInitialization;

constexpr double kFrame = 1.0 / 60.0;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Sanitized frames run many times slower: a few outcomes a seed keep the test short there.
constexpr int kOutcomesPerSeed = 5;
#else
constexpr int kOutcomesPerSeed = 40;  // 200 over the five seeds
#endif
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5};

// One seeded game played by the bot, checked after each frame.
class SoakRun {
  public:
    SoakRun(std::uint64_t seed, app::Persona persona)
        : content_(game::LoadGameContent(BB_CONTENT_DIR)),
          bot_(world_, world_.Use<game::RunningConfig>().Balance(), kFrame, persona, seed) {
        world_.random().Seed(seed);
        world_.Use<engine::RenderSystem>().SetBuildsList(false);
        game::StartGame(world_, content_);
    }

    // Plays until `outcomes` outcomes; stops at the first broken rule with a test failure.
    void Play(int outcomes) {
        while (static_cast<int>(outcomes_.size()) < outcomes) {
            world_.Tick(kFrame);
            bot_.AfterFrame();
            if (auto outcome = bot_.TakeOutcome())
                outcomes_.push_back(*outcome);
            ASSERT_FALSE(bot_.Failure()) << *bot_.Failure();
            Check();
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure())
                return;
        }
    }

    const std::vector<app::Outcome>& outcomes() const { return outcomes_; }

  private:
    void Check() { invariants_.Check(); }

    game::GameContent content_;
    engine::World world_;  // its store is memory only: each run starts as a new player
    app::AutoplayBot bot_;
    std::vector<app::Outcome> outcomes_;
    test::GameInvariants invariants_{world_, kFrame};
};

// Each seed plays as another persona: some buy upgrades, the saver keeps every coin and the
// careless ones lose levels and try them again, so every path of a level is taken.
TEST(AutoplaySoak, ManyOutcomesOnSeveralSeedsKeepTheBookkeepingSound) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const app::Persona persona = app::kPersonas[(seed - 1) % std::size(app::kPersonas)];
        SoakRun run(seed, persona);
        run.Play(kOutcomesPerSeed);
        if (HasFailure())
            break;
        EXPECT_EQ(static_cast<int>(run.outcomes().size()), kOutcomesPerSeed);
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

}  // namespace
