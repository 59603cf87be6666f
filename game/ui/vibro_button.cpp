/*
 * Binds the general switch to the stored vibration setting: Link supplies the setting's two
 * functions itself, so those in the links passed in are ignored.
 */
#include "game/ui/vibro_button.hpp"

#include "game/ui/my_vibration.hpp"
#include "game/ui/settings.hpp"

namespace UI {

void VibroButton::Link(const Links& links) {
    SwitchButton::Link({.targetImage = links.targetImage,
                        .onImage = links.onImage,
                        .offImage = links.offImage,
                        .isOn = &Settings::VibrationEnabled,
                        .setOn = &Settings::SetVibrationEnabled,
                        .stateText = links.stateText});
}

void VibroButton::ClickButton() {
    SwitchButton::ClickButton();
    // Read after the base click has flipped the setting, so switching on gives a sample buzz and
    // switching off stays still.
    if (Settings::VibrationEnabled())
        MyVibration::Haptic(MyHapticTypes::LightImpact);
}

}  // namespace UI
