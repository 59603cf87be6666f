/*
 * Turns an engine button's click into this class's own event, haptic tap and sound, and animates
 * the button's scale in and out. Awake must run before ActiveButton, which uses the engine button
 * found there. The tween handle is shared so that Show can end a running pop before starting
 * another.
 */
#include "game/ui/my_button.hpp"
#include "game/sound/play_sound.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/my_vibration.hpp"
#include "game/ui/pop_scale.hpp"

void MyButton::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    _button = gameObject().GetComponent<engine::Button>();
    _interactable = true;
    // Dispatches to the most derived ClickButton.
    if (_button)
        _clickLink = _button->onClick.Add<&MyButton::ClickButton>(this);
}

void MyButton::ClickButton() {
    if (!_interactable)
        return;
    OnClick.Raise();
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    game::PlaySound(*this, game::sounds::kTap);
}

void MyButton::Pop(float settle) {
    // The callback captures a reference it can test, since the button may be gone when the first
    // step ends. Storing the second step lets a later Kill reach whichever step is running.
    engine::Ref<MyButton> self = *this;
    _scalerTween =
        game::PopScale(transform(), settle, _scalerDuration, [self](engine::Tween second) {
            if (MyButton* b = self.Get())
                b->_scalerTween = second;
        });
}

void MyButton::Show(bool enable) {
    _scalerTween.Kill(false);
    Pop(enable ? 1.0f : 0.0f);
}

void MyButton::ActiveButton(bool isActive) {
    if (isActive) {
        _button->SetEnabled(true);
        Pop(1.0f);
        return;
    }
    // A button already at zero scale is skipped, as a pop would first swell it to 1.25.
    if (transform().localScale().x <= 0)
        return;
    _button->SetEnabled(false);
    Pop(0.0f);
}

void MyButton::SetInteractable(bool value) {
    // Covers a call made before Awake has fetched the image.
    if (!_image)
        _image = gameObject().GetComponent<engine::Image>();
    _interactable = value;
    if (engine::Image* image = _image.Get())
        image->SetColor(value ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
}
