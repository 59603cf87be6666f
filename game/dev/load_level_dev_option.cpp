/*
 * Lists the catalogue's entries and loads the chosen one, for scene and prefab catalogues alike.
 * The base's Start calls Init, which finds the controller and attaches the listeners, and then
 * UpdateFields, which rebuilds the list. From then on the dropdown only moves the kept index, and
 * the button acts on it.
 */
#include "game/dev/load_level_dev_option.hpp"

#include "engine/core/world.hpp"
#include "game/config/statistics.hpp"
#include "game/dev/level_labels.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/scene_based_level_manager.hpp"

void LoadLevelDevOption::Link(const Links& links) {
    _links = links;
    // The flag is the base option's own.
    SetNeedToHideDevPanel(links.needToHideDevPanel);
}

void LoadLevelDevOption::Init() {
    if (auto* controller = world().FindFirstObjectOfType<LevelManagerController>())
        _levelManagerController = *controller;
    _connections.Add(
        _links.dropDown->onValueChanged.Add<&LoadLevelDevOption::UpdateDropdown>(this));
    _connections.Add(_links.confirmationButton->OnClick.Add<&LoadLevelDevOption::LoadLevel>(this));
}

void LoadLevelDevOption::UpdateFields() {
    // Cleared ahead of the controller check, so without a controller the list ends up empty
    // instead of keeping its authored rows.
    _links.dropDown->ClearOptions();
    const LevelManagerController* controller = _levelManagerController.Get();
    if (!controller)
        return;
    // Scene entries are labelled by path and prefab entries as "Level i". Both are added in
    // catalogue order, so the row number is the index LoadLevel uses.
    if (LevelManagerController::BaseType() == LevelManagerBaseType::Scenes) {
        if (const SceneBasedLevelManager* manager = controller->GetSceneBasedLevelManager())
            for (const SceneReference& scene : manager->Scenes())
                _links.dropDown->AddOption(scene.ScenePath);
        return;
    }
    _links.dropDown->AddOptions(game::dev::PrefabLevelLabels(*controller));
}

void LoadLevelDevOption::UpdateDropdown(int value) {
    _currentLevelIndex = value;
}

void LoadLevelDevOption::LoadLevel() {
    // Raised first, so a listening panel can close before the level changes.
    ChangeProperty();
    // Saved even when there is no manager to load with. Choosing row 4 saves 4 and loads 4, unlike
    // DevLoadLevelButton, which saves 5.
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
    if (const LevelManagerController* controller = _levelManagerController.Get())
        if (LevelManagerBase* manager = controller->Current())
            manager->LoadLevel(_currentLevelIndex);
}
