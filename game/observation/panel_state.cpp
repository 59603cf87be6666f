/*
 * Lists which of the two overlay panels, settings and dev, are visible. Each is looked up in the
 * world and judged by its canvas group, so a panel faded to zero alpha is left out even while its
 * object is active. With neither visible the result is an empty array.
 */
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/dev/dev_panel_window.hpp"
#include "game/observation/game_sections.hpp"
#include "game/ui/settings_expand_button.hpp"

namespace game::dev {
namespace {

// Drawn at all: on an active object and not faded out.
bool Shown(const engine::CanvasGroup& group) {
    return group.gameObject().activeInHierarchy() && group.alpha() > 0;
}

}  // namespace

nlohmann::json PanelsShown(engine::World& world) {
    nlohmann::json shown = nlohmann::json::array();
    if (const auto* settings = world.FindFirstObjectOfType<UI::SettingsExpandButton>())
        if (const engine::CanvasGroup* group = settings->ChildCanvas(); group && Shown(*group))
            shown.push_back("settings");
    if (const auto* panel = world.FindFirstObjectOfType<DevPanelWindow>())
        if (Shown(panel->CanvasGroup()))
            shown.push_back("dev");
    return shown;
}

}  // namespace game::dev
