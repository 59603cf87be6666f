#pragma once
// Where a scripted window run puts its finger: a world point on the screen, the play button's
// centre, and the game's level manager to find the board through.
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"

namespace test {

inline PrefabBasedLevelManager& Manager(engine::World& world) {
    return *world.FindFirstObjectOfType<LevelManagerController>()->GetPrefabBasedLevelManager();
}

inline engine::Vec2 ScreenOf(engine::World& world, engine::Vec3 p) {
    engine::Vec3 s = engine::Camera::main(world)->WorldToScreenPoint(p);
    return {s.x, s.y};
}

inline engine::Vec2 PlayButtonCentre(engine::World& world) {
    MyButton& play = world.FindFirstObjectOfType<SceneUI>()->GameWindow().PlayButton();
    engine::Rect r = play.gameObject().GetComponent<engine::RectLayout>()->screenRect();
    return (r.min + r.max) * 0.5f;
}

}  // namespace test
