/*
 * Checks that linking the controller leaves its object with one level manager of the configured
 * kind, whatever managers it had before. Each case builds its own world and does the adding and
 * linking between BeginConstruction and EndConstruction.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/flow/scene_based_level_manager.hpp"

namespace {

struct Case {
    LevelManagerBaseType kind;
    bool withPrefabs, withScenes;
};

}  // namespace

TEST(LevelManagerController, KeepsExactlyOneManagerOfTheAuthoredKind) {
    // In turn: both managers present, so one must go; none, so one must be made; only the wrong
    // kind; only the right kind.
    for (Case c : {Case{LevelManagerBaseType::Prefabs, true, true},
                   Case{LevelManagerBaseType::Prefabs, false, false},
                   Case{LevelManagerBaseType::Scenes, true, false},
                   Case{LevelManagerBaseType::Scenes, false, true}}) {
        engine::World world;
        world.BeginConstruction();
        engine::GameObject& go = world.CreateObject("managers");
        if (c.withPrefabs)
            go.AddComponent<PrefabBasedLevelManager>();
        if (c.withScenes)
            go.AddComponent<SceneBasedLevelManager>();
        auto& controller = go.AddComponent<LevelManagerController>();
        controller.Link({.baseType = c.kind});
        world.EndConstruction();

        bool prefabs = c.kind == LevelManagerBaseType::Prefabs;
        // BaseType is static and so outlives each world of this loop; it has to follow the latest
        // Link.
        EXPECT_EQ(LevelManagerController::BaseType(), c.kind);
        EXPECT_EQ(go.GetComponent<PrefabBasedLevelManager>() != nullptr, prefabs);
        EXPECT_EQ(go.GetComponent<SceneBasedLevelManager>() != nullptr, !prefabs)
            << "the other kind is removed at once";
        ASSERT_NE(controller.Current(), nullptr);
        EXPECT_EQ(controller.Current() == controller.GetPrefabBasedLevelManager(), prefabs);
    }
}
