/*
 * Loads, unloads and refuses scenes through world.scenes(), using three small scenes whose single
 * root carries a Recorder. Loading runs the scene's builder, which makes the root and so logs
 * Awake and OnEnable. Objects of a scene that is replaced or unloaded go later, during a Tick, so
 * the tests look at the state on both sides of one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recorder.hpp"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::World;
using test::Journal;
using test::kFrame;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

void AddScenes(World& world, Journal& j) {
    for (const char* name : {"boot", "game", "level"}) {
        // Registration order gives the build index: boot 0, game 1, level 2. The builder runs when
        // its scene is loaded and holds j by reference, so the journal must live at least that
        // long.
        world.scenes().AddScene(
            {name, [&j, name](World& w) {
                 w.CreateObject(std::string(name) + "-root").AddComponent<Recorder>(j, name);
             }});
    }
}

}  // namespace

TEST(Scenes, SingleLoadRemovesOtherScenesAtEndOfFrameButKeepsSurvivors) {
    Journal j;
    World world;
    AddScenes(world, j);
    world.scenes().LoadScene(0);
    GameObject& keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Held as a Ref so that it can still be asked about the root after the Tick has removed it.
    engine::Ref<GameObject> bootRoot = world.scenes().GetSceneAt(0)->rootObjects().front();
    j.clear();

    world.scenes().LoadScene(1);
    EXPECT_THAT(j, ElementsAre("game.Awake", "game.OnEnable"));
    EXPECT_TRUE(bootRoot) << "the caller may live in the old scene: removed at end of frame";
    world.Tick(kFrame);
    EXPECT_FALSE(bootRoot);
    EXPECT_TRUE(engine::Ref<GameObject>(keeper));
    // The scene that holds keeper is not counted, so 1 means that boot is gone.
    EXPECT_EQ(world.scenes().sceneCount(), 1);
    EXPECT_EQ(world.scenes().ActiveScene()->buildIndex(), 1);
    EXPECT_EQ(keeper.scene()->name(), "DontDestroyOnLoad");
}

TEST(Scenes, AsyncAdditiveLoadReportsProgressEachFrameThenUnloads) {
    Journal j;
    World world;
    AddScenes(world, j);
    world.scenes().LoadScene(1);
    auto op = world.scenes().LoadSceneAsync(2, LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    bool completed = false;
    op->completed.Subscribe([&](engine::AsyncOperation&) { completed = true; });
    std::vector<float> progress;
    while (!op->isDone()) {
        world.Tick(kFrame);
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(completed);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A first value below 1 shows that the load was spread over more than one frame.
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(world.scenes().sceneCount(), 2);
    EXPECT_EQ(world.scenes().ActiveScene()->buildIndex(), 1) << "additive keeps the active scene";

    auto unload = world.scenes().UnloadSceneAsync(2);
    ASSERT_TRUE(unload);
    j.clear();
    while (!unload->isDone())
        world.Tick(kFrame);
    EXPECT_THAT(j, ::testing::IsSupersetOf({"level.OnDisable", "level.OnDestroy"}));
    EXPECT_EQ(world.scenes().sceneCount(), 1);
}

TEST(Scenes, UnknownBuildIndexIsRefusedWithAMessage) {
    World world;
    engine::LogCapture log;
    EXPECT_EQ(world.scenes().LoadScene(7), nullptr);
    EXPECT_EQ(world.scenes().LoadSceneAsync(-1), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "build index 7"));
}
