#include "game/ui/vibro_button.hpp"

#include "game/ui/my_vibration.hpp"
#include "game/ui/settings.hpp"

namespace UI {

void VibroButton::Start() {
    ChangeImage();
}

void VibroButton::ClickButton() {
    MyButton::ClickButton();
    Settings::SetVibrationEnabled(!Settings::VibrationEnabled());
    if (Settings::VibrationEnabled())
        MyVibration::Haptic(MyHapticTypes::LightImpact);
    ChangeImage();
}

void VibroButton::ChangeImage() {
    _links.targetImage->SetSprite(Settings::VibrationEnabled() ? _links.onImage : _links.offImage);
}

}  // namespace UI
