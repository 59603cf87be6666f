/*
 * Turns a click into a level load: Init keeps the chosen index, and the click saves an index
 * before asking the current manager to load. The controller is looked up once on waking, so a
 * click without one still saves the index but loads nothing.
 */
#include "game/dev/dev_load_level_button.hpp"

#include "engine/core/world.hpp"
#include "game/common/saturating.hpp"
#include "game/config/statistics.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/level_manager_controller.hpp"

void DevLoadLevelButton::Awake() {
    MyButton::Awake();
    if (auto* controller = world().FindFirstObjectOfType<LevelManagerController>())
        _levelManagerController = *controller;
}

void DevLoadLevelButton::ClickButton() {
    MyButton::ClickButton();
    if (LevelManagerController::BaseType() != LevelManagerBaseType::Prefabs)
        return;
    // With entry 4 chosen, 5 is saved while 4 is loaded.
    Statistics::SetCurrentLevelIndex(game::SaturatingAdd(_levelID, 1));
    if (const LevelManagerController* controller = _levelManagerController.Get())
        if (LevelManagerBase* manager = controller->Current())
            manager->LoadLevel(_levelID);
}
