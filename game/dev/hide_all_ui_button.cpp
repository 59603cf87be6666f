#include "game/dev/hide_all_ui_button.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/routines/waits.hpp"
#include "game/dev/dev_panel_window.hpp"
#include "game/ui/canvas_group_extension.hpp"
#include "game/ui/scene_ui.hpp"

namespace UI {

void HideAllUIButton::Awake() {
    MyButton::Awake();
    if (auto* ui = world().FindFirstObjectOfType<SceneUI>())
        _sceneUi = *ui;
    for (engine::Transform* node = transform().parent(); node; node = node->parent()) {
        if (auto* panel = node->gameObject().GetComponent<DevPanelWindow>()) {
            _devPanelWindow = *panel;
            break;
        }
    }
}

void HideAllUIButton::ClickButton() {
    MyButton::ClickButton();
    SceneUI* ui = _sceneUi.Get();
    if (!ui)
        return;
    ui->SetActiveAllWindow(false);
    if (DevPanelWindow* panel = _devPanelWindow.Get())
        CanvasGroupExtension::Hide(panel->CanvasGroup(), 0, 0);
    ui->StopCoroutine(checkCornerClickLoop);
    checkCornerClickLoop = ui->StartCoroutine(CheckCornerClickLoop(_sceneUi));
}

bool HideAllUIButton::IsWatchingCorner() const {
    const SceneUI* ui = _sceneUi.Get();
    return ui && ui->IsRunning(checkCornerClickLoop);
}

namespace {

// The primary pointer went down in this frame in the top-right square of side `box`. Screen
// positions run from the bottom-left corner.
bool CornerTapped(engine::World& world, float box) {
    const engine::PrimaryPointer& pointer = world.Use<engine::InputSystem>().pointer();
    const engine::Screen& screen = world.screen();
    return pointer.down && pointer.position.x > static_cast<float>(screen.width()) - box &&
           pointer.position.y > static_cast<float>(screen.height()) - box;
}

}  // namespace

// Owned by the window holder, and reads nothing of the button, which may go first.
engine::Routine HideAllUIButton::CheckCornerClickLoop(engine::Ref<SceneUI> sceneUi) {
    const engine::Screen& screen = sceneUi->world().screen();
    const float box =
        static_cast<float>(std::min(screen.width(), screen.height()) / kCornerDivisor);
    while (!CornerTapped(sceneUi->world(), box))
        co_await engine::NextFrame{};
    sceneUi->SetActiveAllWindow(true);
}

}  // namespace UI
