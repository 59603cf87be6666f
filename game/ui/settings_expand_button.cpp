#include "game/ui/settings_expand_button.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

namespace UI {

void SettingsExpandButton::Awake() {
    MyButton::Awake();
    _closeLink = _links.settingsButton->OnClick.Add<&SettingsExpandButton::CloseSettings>(this);
}

void SettingsExpandButton::ClickButton() {
    MyButton::ClickButton();
    _isActivated = !_isActivated;
    FadeTo(_isActivated ? 1.0f : 0.0f, _isActivated);
}

void SettingsExpandButton::CloseSettings() {
    _isActivated = false;
    FadeTo(0, false);
}

// A newer fade runs alongside one still going; each sets the flags as it ends.
void SettingsExpandButton::FadeTo(float alpha, bool enableClick) {
    engine::Ref<SettingsExpandButton> self = *this;
    engine::tween::Fade(*_links.childCanvas, alpha, kFadeSeconds)
        .SetEase(engine::Ease::OutExpo)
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
    if (!_isPressed)
        return;
    _holdTime += world().time().deltaTime();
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
