/*
 * Gives access to the three windows and switches them together. HideAll goes through each window's
 * own Enable, while SetActiveAllWindow turns the game objects themselves on or off. The accessors
 * dereference the links unchecked, so Link must come first.
 */
#include "game/ui/scene_ui.hpp"

#include "engine/core/game_object.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/victory_window.hpp"

UI::GameWindow& SceneUI::GameWindow() const {
    return *_links.gameWindow;
}
UI::VictoryWindow& SceneUI::VictoryWindow() const {
    return *_links.victoryWindow;
}
UI::LosingWindow& SceneUI::LosingWindow() const {
    return *_links.losingWindow;
}

void SceneUI::HideAll() {
    GameWindow().Enable(false, -1, -1);
    VictoryWindow().Enable(false, -1, -1);
    LosingWindow().Enable(false, -1, -1);
}

void SceneUI::SetActiveAllWindow(bool value) {
    GameWindow().gameObject().SetActive(value);
    VictoryWindow().gameObject().SetActive(value);
    LosingWindow().gameObject().SetActive(value);
}
