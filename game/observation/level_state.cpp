/*
 * Reads the current level's progress and result, and writes them as JSON together with the title
 * on screen. ReadLevel fills a LevelSeen from the level, its manager and the saved statistics, and
 * LevelState adds the title from the game window.
 */
#include "engine/ui/text.hpp"
#include "game/config/statistics.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/player_view.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"

namespace game::dev {

const char* ResultName(LevelResult result) {
    switch (result) {
        case LevelResult::Won:
            return "won";
        case LevelResult::Lost:
            return "lost";
        case LevelResult::Playing:
            break;
    }
    return "playing";
}

void ReadLevel(ViewSources& game, LevelSeen& out) {
    const auto* controller = game.Controller();
    const LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    const Level* level = manager ? manager->CurrentLevel() : nullptr;
    // Both a level and the scene UI are required, as the title comes from the UI. When either is
    // missing the other fields are left as they were, so check present before using them.
    out.present = level && game.Ui();
    if (!out.present)
        return;
    out.number = Statistics::PlayerLevel();
    out.index = manager->CurrentLevelIndex();
    out.started = level->LevelStarted();
    out.kills = level->CountDeathEmemies();
    out.total = level->CountEnemiesOnLevel();
    // A win is tested first, so it takes precedence if both flags are set.
    out.result = level->IsWinLevel()    ? LevelResult::Won
                 : level->IsLoseLevel() ? LevelResult::Lost
                                        : LevelResult::Playing;
    out.turn = level->TurnsCompleted();
}

nlohmann::json LevelState(engine::World& world) {
    const LevelSeen level = ReadOnce(world, ReadLevel);
    if (!level.present)
        return nullptr;
    // LevelSeen carries no title, so the label is read here, after the present check.
    const auto* ui = world.FindFirstObjectOfType<SceneUI>();
    nlohmann::json state;
    state["number"] = level.number;
    state["index"] = level.index;
    state["title"] = ui->GameWindow().CurrentLevelText().text();
    state["started"] = level.started;
    state["kills"] = level.kills;
    state["total"] = level.total;
    state["result"] = ResultName(level.result);
    state["turn"] = level.turn;
    return state;
}

}  // namespace game::dev
