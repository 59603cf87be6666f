/*
 * Describes the current level as one JSON object, reached through the controller, its current
 * manager and that manager's level. A gap anywhere in that chain, or a missing SceneUI, gives null
 * rather than a partial object.
 */
#include "engine/ui/text.hpp"
#include "game/dev/game_sections.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/flow/statistics.hpp"
#include "game/ui/game_window.hpp"

namespace game::dev {

nlohmann::json LevelState(engine::World& world) {
    const auto* controller = world.FindFirstObjectOfType<LevelManagerController>();
    const LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    const Level* level = manager ? manager->CurrentLevel() : nullptr;
    const auto* ui = world.FindFirstObjectOfType<SceneUI>();
    if (!level || !ui)
        return nullptr;
    // A non-null level implies a non-null manager, so the manager needs no check of its own. For
    // the result, a win is tested before a loss: with both flags set it reads "won", with neither
    // "playing".
    return {{"number", Statistics::PlayerLevel()},
            {"index", manager->CurrentLevelIndex()},
            {"title", ui->GameWindow().CurrentLevelText().text()},
            {"started", level->LevelStarted()},
            {"kills", level->CountDeathEmemies()},
            {"total", level->CountEnemiesOnLevel()},
            {"result", level->IsWinLevel() ? "won" : (level->IsLoseLevel() ? "lost" : "playing")},
            {"turn", level->TurnsCompleted()}};
}

}  // namespace game::dev
