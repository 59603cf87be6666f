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
    _links.targetImage->SetSprite(_links.isOn() ? _links.onImage : _links.offImage);
}

}  // namespace UI
