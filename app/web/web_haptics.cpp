/*
 * Looks up the preset's pattern and hands the page only its first count durations.
 */
#include "app/web/web_haptics.hpp"

#include "app/web/page_bindings.hpp"
#include "app/web/vibration_patterns.hpp"

namespace bb::web {

void WebHaptics::Play(engine::HapticPreset preset) {
    const VibrationPattern pattern = VibrationFor(preset);
    bb_vibrate(pattern.durations.data(), pattern.count);
}

}  // namespace bb::web
