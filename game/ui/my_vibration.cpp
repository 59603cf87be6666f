/*
 * Passes haptic requests to the shared handler, unless vibration is switched off.
 */
#include "game/ui/my_vibration.hpp"

#include "game/ui/settings.hpp"
#include "game/ui/vibration_handler.hpp"

void MyVibration::Haptic(MyHapticTypes hapticType) {
    if (!Settings::VibrationEnabled())
        return;
    VibrationHandler::Instance().AddVibration(hapticType);
}
