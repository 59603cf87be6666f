/*
 * Shows the stored choice at start and again after each click, reading it back through isOn; Link
 * must therefore supply both functions before Start.
 */
#include "game/ui/switch_button.hpp"

namespace UI {

void SwitchButton::Start() {
    ChangeImage();
}

void SwitchButton::ClickButton() {
    MyButton::ClickButton();
    _links.setOn(!_links.isOn());
    ChangeImage();
}

void SwitchButton::ChangeImage() {
    const bool on = _links.isOn();
    _links.targetImage->SetSprite(on ? _links.onImage : _links.offImage);
    if (engine::Text* state = _links.stateText.Get())
        state->SetText(on ? kOnText : kOffText);
}

}  // namespace UI
