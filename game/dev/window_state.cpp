/*
 * Reports which windows are shown and where the centre of each visible button lies. VisibleButtons
 * relies on VisibleCentre, which searches the UI system's collected elements for the button's
 * object and gives null when it is not drawn. Without a SceneUI the two sections return an empty
 * array and an empty object, so their JSON types do not change.
 */
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/dev/dev_panel_button.hpp"
#include "game/dev/game_sections.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/vibro_button.hpp"
#include "game/ui/victory_window.hpp"

namespace game::dev {

nlohmann::json WindowsShown(engine::World& world) {
    nlohmann::json shown = nlohmann::json::array();
    const auto* ui = world.FindFirstObjectOfType<SceneUI>();
    if (!ui)
        return shown;
    const std::pair<const char*, const FadingPanel*> windows[] = {{"game", &ui->GameWindow()},
                                                                  {"victory", &ui->VictoryWindow()},
                                                                  {"losing", &ui->LosingWindow()}};
    // Each panel is asked on its own, so several names can appear together, in the table's order.
    for (const auto& [name, window] : windows)
        if (window->IsShown())
            shown.push_back(name);
    return shown;
}

nlohmann::json VisibleButtons(engine::World& world) {
    nlohmann::json buttons = nlohmann::json::object();
    const auto* ui = world.FindFirstObjectOfType<SceneUI>();
    if (!ui)
        return buttons;
    const UI::GameWindow& game = ui->GameWindow();
    const std::pair<const char*, const MyButton*> named[] = {
        {"play", &game.PlayButton()},
        {"restart", &game.RestartButton()},
        {"settings", &game.SettingsButton()},
        {"upgrade_power", &game.UpgradeTowerPowerButton()},
        {"upgrade_money", &game.UpgradeMoneyButton()},
        {"continue", &ui->VictoryWindow().ContinueButton()},
        {"try_again", &ui->LosingWindow().RestartButton()}};
    // A name is written only when a centre exists, so a missing key, not a null value, marks a
    // button that cannot be seen now.
    for (const auto& [name, button] : named)
        if (nlohmann::json centre = VisibleCentre(world, button->gameObject()); !centre.is_null())
            buttons[name] = std::move(centre);
    // The settings panel's switch and the developer button, found only while they are active.
    const std::pair<const char*, const MyButton*> extra[] = {
        {"vibration", world.FindFirstObjectOfType<UI::VibroButton>()},
        {"dev", world.FindFirstObjectOfType<DevPanelButton>()}};
    // Unlike the references above, these lookups can give null, so the pointer is tested before
    // its object is used.
    for (const auto& [name, button] : extra)
        if (button)
            if (nlohmann::json centre = VisibleCentre(world, button->gameObject());
                !centre.is_null())
                buttons[name] = std::move(centre);
    return buttons;
}

nlohmann::json VisibleCentre(engine::World& world, const engine::GameObject& object) {
    // The same placement the UI system picks touches with and the render list draws.
    for (const engine::UiElement& element : world.Use<engine::UiSystem>().CollectElements()) {
        // Matched by address: the graphic must sit on this very object, and one on a child does
        // not count.
        if (&element.graphic->gameObject() != &object)
            continue;
        const engine::Rect rect = element.node.screenRect();
        // The first match decides. If it is fully transparent or its rectangle is empty, the
        // answer is null and no later element is tried.
        if (element.node.alpha <= 0 || rect.IsEmpty())
            return nullptr;
        const engine::Vec2 centre = (rect.min + rect.max) * 0.5f;
        // Screen rectangles measure y from the bottom edge, so it is flipped here. On a screen
        // 1920 pixels high, a rectangle from (100, 200) to (300, 260) has its centre at (200, 230)
        // and is reported as x 200, y 1690.
        return {{"x", centre.x}, {"y", static_cast<float>(world.screen().height()) - centre.y}};
    }
    // Reached when the UI system collected no element for the object.
    return nullptr;
}

}  // namespace game::dev
