/*
 * Maps each haptic preset to a fixed pattern of one pulse, or of two pulses around a gap, and sums
 * the time a pattern vibrates.
 */
#include "app/web/vibration_patterns.hpp"

namespace bb::web {

int VibrationPattern::vibratingMs() const {
    int total = 0;
    // Even indexes are the pulses: {12, 60, 20} gives 12 + 20 = 32.
    for (std::size_t i = 0; i < count; i += 2)
        total += durations[i];
    return total;
}

VibrationPattern VibrationFor(engine::HapticPreset preset) {
    using engine::HapticPreset;
    switch (preset) {
        case HapticPreset::Selection:
            return {{8}, 1};
        case HapticPreset::LightImpact:
            return {{10}, 1};
        case HapticPreset::SoftImpact:
            return {{14}, 1};
        case HapticPreset::MediumImpact:
            return {{20}, 1};
        case HapticPreset::RigidImpact:
            return {{26}, 1};
        case HapticPreset::HeavyImpact:
            return {{35}, 1};
        // Notifications are two pulses so they read differently from impacts.
        case HapticPreset::Success:
            return {{12, 60, 20}, 3};
        case HapticPreset::Warning:
            return {{22, 80, 22}, 3};
        case HapticPreset::Failure:
            // 30 + 20 = 50 vibrating, exactly kMaxVibrationMs, so neither pulse can grow alone.
            return {{30, 60, 20}, 3};
    }
    // A value outside the enum gets an empty pattern.
    return {};
}

}  // namespace bb::web
