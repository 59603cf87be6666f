/*
 * Makes the developer panel while waking and reveals it on clicks. Both steps depend on the
 * isEnable link, so Link has to come before Awake: the links start zeroed, and an unlinked button
 * switches itself off.
 */
#include "game/dev/dev_panel_button.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/canvas_group_extension.hpp"

void DevPanelButton::Awake() {
    if (!_links.isEnable) {
        gameObject().SetActive(false);
        return;
    }
    MyButton::Awake();
    Init();
}

void DevPanelButton::Init() {
    // The walk starts at the parent, so a canvas on the button's own object does not count. The
    // first canvas found ends it, even if the prefab carries no DevPanelWindow.
    for (engine::Transform* node = transform().parent(); node; node = node->parent()) {
        if (node->gameObject().GetComponent<engine::Canvas>()) {
            engine::GameObject& panel = world().Instantiate(_links.devPanelWindowPrefab, node);
            if (DevPanelWindow* window = panel.GetComponent<DevPanelWindow>())
                _devPanelWindow = *window;
            return;
        }
    }
}

void DevPanelButton::ClickButton() {
    MyButton::ClickButton();
    if (_links.isEnable)
        ActivateDevPanel();
}

void DevPanelButton::ActivateDevPanel() {
    if (DevPanelWindow* panel = _devPanelWindow.Get())
        CanvasGroupExtension::Show(panel->CanvasGroup(), 0, 0);
}
