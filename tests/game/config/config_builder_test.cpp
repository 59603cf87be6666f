#include "game/config/config_builder.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "support/section_errors.hpp"

namespace {

constexpr std::size_t kShippedLevels = 10;

game::ConfigContent ShippedConfig() {
    return game::ConfigContent::Load(
        game::ContentNode("config.json", "", test::ShippedJson("config.json")), kShippedLevels);
}

}  // namespace

// The scene is built again at every game-scene load: the authored values come back from the
// content each time, while the player's balance lives on in the world and the content is left
// as it was loaded.
TEST(ConfigBuilder, EachBuildCopiesTheAuthoredValuesAndKeepsTheWorldsBalance) {
    const game::ConfigContent content = ShippedConfig();
    const auto authoredHealth = content.sceneData.Health();
    engine::World world;

    SceneData& first = game::BuildConfig(world, content, {});
    EXPECT_EQ(&first.GetBalanceData(), &world.Use<game::RunningConfig>().Balance());
    EXPECT_EQ(first.GetBalanceData().initialBalance, 0);
    first.GetBalanceData().Balance(77);
    first._health.at(0) = {1, 1};

    SceneData& second = game::BuildConfig(world, content, {});
    EXPECT_EQ(&second, &first) << "scene objects keep pointing at one configuration";
    EXPECT_EQ(second.Health(), authoredHealth);
    EXPECT_EQ(second.GetBalanceData().Balance(), 77);
    EXPECT_EQ(&second.GetBalanceData(), &world.Use<game::RunningConfig>().Balance());
    EXPECT_EQ(content.sceneData.Health(), authoredHealth);
}

// Two worlds share nothing: each has its own balance.
TEST(ConfigBuilder, EachWorldHasItsOwnBalance) {
    const game::ConfigContent content = ShippedConfig();
    engine::World a, b;
    game::BuildConfig(a, content, {}).GetBalanceData().Balance(5);
    EXPECT_EQ(game::BuildConfig(b, content, {}).GetBalanceData().Balance(), 0);
    EXPECT_EQ(a.Use<game::RunningConfig>().Balance().Balance(), 5);
}
