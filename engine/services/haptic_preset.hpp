#pragma once
// The vibration patterns game code can ask for; front ends map them to their platform's own.
#include <optional>
#include <string_view>

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// "Selection", "LightImpact", ...: the names used in content files and logs.
std::string_view HapticPresetName(HapticPreset preset);
std::optional<HapticPreset> HapticPresetFromName(std::string_view name);

}  // namespace engine
