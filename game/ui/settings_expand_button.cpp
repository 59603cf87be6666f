#include "game/ui/settings_expand_button.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/tween/tween.hpp"

namespace UI {

void SettingsExpandButton::Awake() {
    MyButton::Awake();
    _closeLink = _links.settingsButton->OnClick.Add<&SettingsExpandButton::CloseSettings>(this);
}

void SettingsExpandButton::ClickButton() {
    MyButton::ClickButton();
    SetActivated(!_isActivated);
    FadeTo(_isActivated ? 1.0f : 0.0f, _isActivated);
}

void SettingsExpandButton::CloseSettings() {
    SetActivated(false);
    FadeTo(0, false);
}

void SettingsExpandButton::SetActivated(bool value) {
    _isActivated = value;
    world().time().SetHeld(value);
}

void SettingsExpandButton::OnDisable() {
    // A panel that goes away with its scene does not leave the game standing still.
    if (_isActivated)
        world().time().SetHeld(false);
}

// A newer fade runs alongside one still going; each sets the flags as it ends.
void SettingsExpandButton::FadeTo(float alpha, bool enableClick) {
    engine::Ref<SettingsExpandButton> self = *this;
    // On the unscaled clock: the game stands still while the panel is open.
    engine::tween::Fade(*_links.childCanvas, alpha, kFadeSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUnscaled()
        .OnComplete([self, enableClick] {
            if (SettingsExpandButton* b = self.Get())
                b->SetEnableClick(enableClick);
        });
}

void SettingsExpandButton::SetEnableClick(bool value) {
    _links.childCanvas->SetInteractable(value);
    _links.childCanvas->SetBlocksRaycasts(value);
}

void SettingsExpandButton::Update() {
    // Escape (the browser's back gesture arrives as Escape too) opens and closes the panel like
    // a click, but only where the button itself could be clicked.
    if (world().Use<engine::InputSystem>().GetKeyDown(engine::Key::Escape) && Interactable())
        ClickButton();
    // A front end's pause (the page turned back upright) opens the panel, never closes it.
    if (world().application().TakePauseRequest() && Interactable() && !_isActivated) {
        SetActivated(true);
        FadeTo(1, true);
    }
    if (!_isPressed)
        return;
    _holdTime += world().time().unscaledDeltaTime();
    if (_holdTime >= kHoldSeconds) {
        engine::Log::Info(kHoldMarker);
        _isPressed = false;
        _holdTime = 0;
    }
}

void SettingsExpandButton::OnPointerDown(const engine::PointerEvent&) {
    _isPressed = true;
}

void SettingsExpandButton::OnPointerUp(const engine::PointerEvent&) {
    _isPressed = false;
}

void SettingsExpandButton::OnPointerExit(const engine::PointerEvent&) {
    _isPressed = false;
}

}  // namespace UI
