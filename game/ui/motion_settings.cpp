/*
 * Stores the reduce-motion switch as an integer preference; a value other than 1 reads as off.
 */
#include "game/ui/motion_settings.hpp"

#include "engine/storage/prefs.hpp"

bool MotionSettings::ReduceMotionEnabled() {
    return engine::Prefs::GetInt(ReduceMotion, 0) == 1;
}
void MotionSettings::SetReduceMotionEnabled(bool value) {
    engine::Prefs::SetInt(ReduceMotion, value ? 1 : 0);
}
