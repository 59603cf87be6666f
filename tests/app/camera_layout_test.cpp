// What a player sees of the road while the bot plays, read from the state snapshot every frame:
// enemies arrive where the screen shows them, under the top band, on phones of three shapes; and
// an enemy's health label never covers a tower's label, even while it fights at the tower.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/native/autoplay_run.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/tower/arrow.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/config/running_config.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/observation/game_sections.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "support/kept_find.hpp"
#include "tests/game/support/content_copy.hpp"

namespace {

using nlohmann::json;

struct Shape {
    const char* name;
    int width, height;
    engine::SafeInsets insets;
};

// Plays `outcomes` outcomes with the planner, calling `look` after every frame.
template <class Look>
void Play(engine::World& world, long outcomes, Look look) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = app::RunAutoplay(world, world.Use<game::RunningConfig>().Balance(), outcomes,
                                        out, err, [&] { look(); });
    std::fclose(out);
    std::fclose(err);
    ASSERT_EQ(status, 0);
}

// The highest any arrow in the air is shown now, in pixels from the top; the screen's height when
// none flies.
float HighestArrow(engine::World& world, engine::Ref<LevelManagerController>& kept) {
    float highest = static_cast<float>(world.screen().height());
    const auto* controller = test::KeptOrFound(world, kept);
    const auto* manager = controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    const engine::Camera* camera = engine::Camera::main(world);
    if (!manager || !camera)
        return highest;
    for (const auto& tower : manager->Towers())
        for (const auto& arrow : tower->Shooting().Arrows())
            if (arrow && arrow->IsFlying())
                highest = std::min(highest,
                                   static_cast<float>(world.screen().height()) -
                                       camera->WorldToScreenPoint(arrow->transform().position()).y);
    return highest;
}

bool Intersect(const json& a, const json& b) {
    const float ax = a["x"], ay = a["y"], aw = a["width"], ah = a["height"];
    const float bx = b["x"], by = b["y"], bw = b["width"], bh = b["height"];
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// The first level (with its lesson) and the second, from a fresh store: every enemy, at the
// first frame it stands on the road, is inside the screen and below the top band, and so is
// its health label; no arrow flies off the top.
TEST(CameraLayout, EveryEnemyArrivesOnScreenBelowTheTopBand) {
    const Shape shapes[] = {
        {"9:16", 540, 960, {}},
        // 390 x 844 points at three pixels a point, with a notch and a home bar.
        {"9:19.5 with insets", 1170, 2532, {0, 141, 0, 102}},
        {"9:21", 360, 840, {}},
    };
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        engine::World world;
        world.screen().SetSize(shape.width, shape.height);
        world.screen().SetSafeInsets(shape.insets);
        world.random().Seed(1);
        game::StartGame(world, content);
        std::set<std::string> onRoad;
        int arrivals = 0;
        float highestArrow = static_cast<float>(shape.height);
        engine::Ref<LevelManagerController> controller;
        Play(world, 2, [&] {
            const json screen = game::dev::ScreenState(world);
            if (screen["hud_bottom"].is_null())
                return;
            const float hud = screen["hud_bottom"];
            highestArrow = std::min(highestArrow, HighestArrow(world, controller));
            const float bottom = static_cast<float>(shape.height) - shape.insets.bottom;
            std::set<std::string> now;
            for (const json& enemy : game::dev::EnemiesState(world)) {
                const std::string name = enemy["name"];
                now.insert(name);
                if (onRoad.count(name))
                    continue;
                ++arrivals;
                ASSERT_FALSE(enemy["screen"].is_null()) << enemy.dump();
                const float x = enemy["screen"]["x"], y = enemy["screen"]["y"];
                EXPECT_GE(x, 0) << enemy.dump();
                EXPECT_LE(x, shape.width) << enemy.dump();
                EXPECT_GT(y, hud) << "under the top band: " << enemy.dump();
                EXPECT_LT(y, bottom) << enemy.dump();
                const json& label = enemy["health_label"];
                if (label.is_null())
                    continue;
                EXPECT_GE(label["x"].get<float>(), 0) << enemy.dump();
                EXPECT_LE(label["x"].get<float>() + label["width"].get<float>(), shape.width)
                    << enemy.dump();
                EXPECT_GT(label["y"].get<float>(), hud) << "its health in view: " << enemy.dump();
            }
            onRoad = std::move(now);
        });
        EXPECT_GE(arrivals, 40) << "two levels' enemies came onto the road";
        EXPECT_LT(highestArrow, shape.height) << "arrows flew";
        EXPECT_GT(highestArrow, 0) << "no arrow flies off the top of the screen";
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// Enemies too strong to be shot down before they reach the towers: they fight there, where
// their labels would stand on the towers' ones, until a tower breaks and the level is lost.
TEST(CameraLayout, EnemyHealthLabelsNeverCoverTowerLabelsOverAWholeLevel) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    game::content_test::ContentCopy copy;
    copy.Edit("config.json", [](json& j) {
        for (auto& row : j["health"])
            row = {40, 60};
    });
    const game::GameContent content = game::LoadGameContent(copy.root());
    engine::World world;
    world.screen().SetSize(540, 960);
    world.random().Seed(2);
    game::StartGame(world, content);
    int framesAtTowers = 0, checked = 0;
    Play(world, 1, [&] {
        const json towers = game::dev::TowersState(world);
        bool atTower = false;
        for (const json& enemy : game::dev::EnemiesState(world)) {
            if (enemy["distance"].get<float>() < 1.3f)
                atTower = true;
            const json& label = enemy["health_label"];
            if (label.is_null())
                continue;
            for (const json& tower : towers) {
                if (tower["label"].is_null())
                    continue;
                ++checked;
                ASSERT_FALSE(Intersect(label, tower["label"]))
                    << enemy.dump() << "\nover the tower label " << tower.dump();
            }
        }
        framesAtTowers += atTower;
    });
    EXPECT_GT(framesAtTowers, 60) << "enemies stood at the towers for a while";
    EXPECT_GT(checked, 1000);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

}  // namespace
