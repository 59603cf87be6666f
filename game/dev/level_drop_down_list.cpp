/*
 * Fills the chooser with the prefab catalogue's labels and passes each new choice to the load
 * button. Row i stands for catalogue index i, so the list's value goes to the button unchanged.
 */
#include "game/dev/level_drop_down_list.hpp"

#include "engine/core/world.hpp"
#include "game/dev/level_labels.hpp"
#include "game/flow/level_manager_controller.hpp"

void LevelDropDownList::Awake() {
    if (auto* controller = world().FindFirstObjectOfType<LevelManagerController>())
        _levelManagerController = *controller;
    // Filling comes before the listener is attached, so a value change raised by the filling
    // itself would not reach the load button.
    Init();
    _valueLink = _links.levelDropdownList->onValueChanged.Add<&LevelDropDownList::InitButton>(this);
}

void LevelDropDownList::Init() {
    const LevelManagerController* controller = _levelManagerController.Get();
    // Returning ahead of ClearOptions is what keeps the authored rows in place.
    if (!controller || LevelManagerController::BaseType() != LevelManagerBaseType::Prefabs)
        return;
    std::vector<std::string> labels = game::dev::PrefabLevelLabels(*controller);
    _links.levelDropdownList->ClearOptions();
    _links.levelDropdownList->AddOptions(labels);
}

void LevelDropDownList::InitButton(int listID) {
    _links.devLoadLevelButton->Init(listID);
}
