/*
 * Drives SceneBasedLevelManager in a bare engine world: additive loading, a win, a defeat, a scene
 * without a Level and saved indices that fit no scene. SceneLevels registers the scenes, loads the
 * boot scene so that the manager exists, subscribes to its events and ticks one frame. Each test
 * then calls LoadLevel and runs frames, because nothing is loaded in the call itself. Results are
 * read from the loaded count, the progress values, the world's scene list and the saved counters
 * behind Statistics.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.hpp"
#include "game/config/statistics.hpp"
#include "game/flow/scene_based_level_manager.hpp"
#include "support/run_seconds.hpp"
#include "support/temp_store.hpp"

namespace {

// Build index 0 holds the manager; 1 and 2 are level scenes; 3 is a scene without a Level.
struct SceneLevels {
    engine::World world;
    test::TempStore store{world};
    ScenesContainer container;
    SceneBasedLevelManager* manager = nullptr;
    std::vector<float> progress;
    int loaded = 0;

    SceneLevels() {
        // Only the pointer to the name is captured, so callers must pass strings that outlive the
        // scene definitions; literals do.
        auto levelScene = [](const char* name) {
            return engine::SceneDefinition{
                name, [name](engine::World& w) {
                    auto& go = w.CreateObject(name);
                    auto& level = go.AddComponent<Level>();
                    level.Link(
                        {.gameRaycast =
                             w.CreateObject("input", &go.transform())
                                 .AddComponent<Game::Scripts::GameControllers::GameRaycast>()});
                }};
        };
        // The order of the AddScene calls gives the build indices that _allScenes refers to below.
        // A scene inserted between these would shift the numbers after it.
        world.scenes().AddScene(
            {"Main", [this](engine::World& w) {
                 manager = &w.CreateObject("manager").AddComponent<SceneBasedLevelManager>();
                 manager->_scenesContainer = &container;
             }});
        world.scenes().AddScene(levelScene("A"));
        world.scenes().AddScene(levelScene("B"));
        world.scenes().AddScene({"Empty", [](engine::World& w) { w.CreateObject("nothing"); }});
        // NotBuilt, with index -1, is dropped, so level indices count only the built scenes: A is
        // 0, B is 1 and Empty is 2. A level index is therefore one less than its build index.
        container._allScenes = {{"A", 1}, {"NotBuilt", -1}, {"B", 2}, {"Empty", 3}};
        // Creates the manager. The pointer is null until this has run, so the subscription to
        // OnLevelLoaded has to come after it.
        world.scenes().LoadScene(0);
        manager->OnLevelLoaded.Subscribe([this] { ++loaded; });
        SceneBasedLevelManager::OnSceneChangeProgressChanged().Subscribe(
            [this](float p) { progress.push_back(p); });
        world.Tick(1.0 / 60);
    }
};

}  // namespace

TEST(SceneBasedLevelManager, LoadsTheSavedLevelSceneAdditivelyAndReportsProgress) {
    SceneLevels s;
    EXPECT_EQ(s.container.GetScenes().size(), 3u) << "scenes outside the build are left out";
    // Without an argument the saved index decides. Nothing is saved yet, so this is index 0, scene
    // A.
    s.manager->LoadLevel();
    EXPECT_EQ(s.loaded, 0) << "loading takes frames";
    test::RunSeconds(s.world, 0.2);
    ASSERT_EQ(s.loaded, 1);
    ASSERT_NE(s.manager->CurrentLevel(), nullptr);
    EXPECT_EQ(s.manager->CurrentLevel()->gameObject().name(), "A");
    // The boot scene stays loaded beside A.
    EXPECT_EQ(s.world.scenes().sceneCount(), 2);
    ASSERT_FALSE(s.progress.empty());
    EXPECT_EQ(s.progress.back(), 1.0f);

    s.manager->CurrentLevel()->WinLevel();
    EXPECT_EQ(Statistics::PlayerLevel(), 2);
    EXPECT_EQ(Statistics::PlayerLevelCustom(), 1) << "the scene manager leaves it alone";
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 1);

    s.manager->LoadLevel();  // unloads A, loads B
    test::RunSeconds(s.world, 0.3);
    EXPECT_EQ(s.loaded, 2);
    EXPECT_EQ(s.manager->CurrentLevel()->gameObject().name(), "B");
    // Build index 1 is A, which must be gone once B is loaded.
    EXPECT_EQ(s.world.scenes().GetSceneByBuildIndex(1), nullptr);
}

TEST(SceneBasedLevelManager, ASceneWithoutALevelIsReportedAndNothingIsRaised) {
    SceneLevels s;
    engine::LogCapture log;
    s.manager->LoadLevel(2);  // "Empty"
    test::RunSeconds(s.world, 0.2);
    EXPECT_EQ(s.loaded, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Не найден компонент Level на подгружаемой сцене."));
}

TEST(SceneBasedLevelManager, ASavedIndexOutsideTheScenesLoadsTheNearestAndIsStored) {
    struct Case {
        int saved;
        const char* scene;
        int stored;
    };
    // The built scenes are A (index 0), B (index 1) and Empty (index 2).
    for (Case c :
         {Case{-1, "A", 0}, Case{std::numeric_limits<int>::min(), "A", 0}, Case{7, "Empty", 2}}) {
        // A new world for each case, so an index stored by one case can't help the next to pass.
        SceneLevels s;
        engine::LogCapture log;
        engine::Prefs::SetInt("CurrentLevelNumber", c.saved);
        s.manager->LoadLevel();
        test::RunSeconds(s.world, 0.2);
        EXPECT_EQ(Statistics::CurrentLevelIndex(), c.stored) << c.saved;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CurrentLevelNumber")) << c.saved;
        // Build index 0 is the boot scene, hence the + 1: a saved 7 is stored as 2 and finds Empty
        // at build index 3.
        ASSERT_NE(s.world.scenes().GetSceneByBuildIndex(c.stored + 1), nullptr) << c.saved;
        EXPECT_EQ(s.world.scenes().GetSceneByBuildIndex(c.stored + 1)->name(), c.scene);
    }
}

TEST(SceneBasedLevelManager, ADefeatIsReportedOnceAndReleasesTheLevel) {
    SceneLevels s;
    int notPassed = 0, completed = 0;
    s.manager->OnLevelNotPassed.Subscribe([&] { ++notPassed; });
    s.manager->OnLevelCompleted.Subscribe([&] { ++completed; });
    s.manager->LoadLevel();
    test::RunSeconds(s.world, 0.2);
    ASSERT_NE(s.manager->CurrentLevel(), nullptr);
    s.manager->CurrentLevel()->LoseLevel();
    EXPECT_EQ(notPassed, 1);
    // The released level no longer reaches the manager: a late win counts nothing.
    s.manager->CurrentLevel()->WinLevel();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Statistics::PlayerLevel(), 1);
    EXPECT_EQ(Statistics::CurrentLevelIndex(), 0);
}
