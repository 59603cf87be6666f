/*
 * Shows and hides the panel through its canvas group, and closes it when an option that has acted
 * asks for that. Awake gathers the options once, OnEnable subscribes to each of them and OnDisable
 * drops those subscriptions, so the gathering has to come before the first enabling.
 */
#include "game/dev/dev_panel_window.hpp"

#include "engine/core/game_object.hpp"
#include "game/ui/canvas_group_extension.hpp"

namespace {

// Every option on an active object of the tree, in hierarchy order.
void CollectOptions(const engine::GameObject& object, std::vector<engine::Ref<DevOption>>& out) {
    // An inactive object cuts off its whole subtree, so an option that is off when the panel wakes
    // is not heard even if it is activated later.
    if (!object.activeInHierarchy())
        return;
    if (DevOption* option = object.GetComponent<DevOption>())
        out.push_back(*option);
    for (const engine::Transform* child : object.transform().children())
        CollectOptions(child->gameObject(), out);
}

}  // namespace

void DevPanelWindow::Awake() {
    _closeLink = _links.closeButton->OnClick.Add<&DevPanelWindow::DisableWindow>(this);
    // Showing, hiding and IsShown all dereference this group, so the panel's own object must carry
    // one.
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    for (const engine::Transform* child : transform().children())
        CollectOptions(child->gameObject(), _devOptions);
}

void DevPanelWindow::OnEnable() {
    // OnDisable clears these links; otherwise enabling the panel again would subscribe CheckOption
    // twice to each option.
    for (const auto& option : _devOptions)
        _optionLinks.Add(option->OnPropertyChanged.Add<&DevPanelWindow::CheckOption>(this));
}

void DevPanelWindow::OnDisable() {
    _optionLinks.Clear();
}

void DevPanelWindow::Start() {
    DisableWindow();
}

bool DevPanelWindow::IsShown() const {
    return CanvasGroupExtension::IsActive(*_canvasGroup);
}

void DevPanelWindow::EnableWindow() {
    CanvasGroupExtension::Show(*_canvasGroup, 0, 0);
}

void DevPanelWindow::DisableWindow() {
    CanvasGroupExtension::Hide(*_canvasGroup, 0, 0);
}

void DevPanelWindow::CheckOption(DevOption* option) {
    if (option->NeedToHideDevPanel())
        DisableWindow();
}
