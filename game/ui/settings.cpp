/*
 * Each call goes to Prefs and nothing is cached; a stored value other than 1 reads as off.
 */
#include "game/ui/settings.hpp"

#include "engine/storage/prefs.hpp"

bool Settings::VibrationEnabled() {
    return engine::Prefs::GetInt(Vibration, 1) == 1;
}
void Settings::SetVibrationEnabled(bool value) {
    engine::Prefs::SetInt(Vibration, value ? 1 : 0);
}
