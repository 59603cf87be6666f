/*
 * A click hides the scene's windows and the developer panel, then starts a routine that waits for
 * a press in the top-right corner and shows the windows again. Awake looks up both targets once,
 * and later steps reach them through weak-style references that are tested before use. The routine
 * runs on the SceneUI, so its handle has to be stopped and queried there, not on the button.
 */
#include "game/ui/hide_all_ui_button.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/routines/waits.hpp"
#include "game/dev/dev_panel_window.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/ui/canvas_group_extension.hpp"

namespace UI {

void HideAllUIButton::Awake() {
    MyButton::Awake();
    if (auto* ui = world().FindFirstObjectOfType<SceneUI>())
        _sceneUi = *ui;
    // Climbs from the parent and stops at the nearest ancestor carrying the panel; with none, the
    // reference stays empty and a click skips hiding it.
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
    // Stopping the previous loop first keeps repeated clicks from leaving several corner watchers
    // running.
    ui->StopCoroutine(checkCornerClickLoop);
    checkCornerClickLoop = ui->StartCoroutine(CheckCornerClickLoop(_sceneUi));
}

bool HideAllUIButton::IsWatchingCorner() const {
    const SceneUI* ui = _sceneUi.Get();
    return ui && ui->IsRunning(checkCornerClickLoop);
}

// Owned by the window holder: it holds nothing of the button, which may go first.
engine::Routine HideAllUIButton::CheckCornerClickLoop(engine::Ref<SceneUI> sceneUi) {
    engine::World& world = sceneUi->world();
    const engine::Screen& screen = world.screen();
    // The square's side comes from the shorter screen edge and is fixed when the routine begins,
    // while its position below follows the current width and height.
    const float box =
        static_cast<float>(std::min(screen.width(), screen.height()) / kCornerDivisor);
    const auto& input = world.Use<engine::InputSystem>();
    for (;;) {
        const engine::PrimaryPointer& pointer = input.pointer();
        // Screen positions run from the bottom-left corner: this is the top-right square.
        if (pointer.down && pointer.position.x > static_cast<float>(screen.width()) - box &&
            pointer.position.y > static_cast<float>(screen.height()) - box) {
            sceneUi->SetActiveAllWindow(true);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace UI
