/*
 * Translates haptic presets to names and back through one shared table, so both directions agree.
 */
#include "engine/services/haptic_preset.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

// A new preset needs a row here and a larger array size; without a row its name reads "?" and
// cannot be looked up.
constexpr std::array<std::pair<HapticPreset, std::string_view>, 9> kNames = {{
    {HapticPreset::Selection, "Selection"},
    {HapticPreset::Success, "Success"},
    {HapticPreset::Warning, "Warning"},
    {HapticPreset::Failure, "Failure"},
    {HapticPreset::LightImpact, "LightImpact"},
    {HapticPreset::MediumImpact, "MediumImpact"},
    {HapticPreset::HeavyImpact, "HeavyImpact"},
    {HapticPreset::RigidImpact, "RigidImpact"},
    {HapticPreset::SoftImpact, "SoftImpact"},
}};

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    for (const auto& [value, name] : kNames)
        if (value == preset)
            return name;
    return "?";
}

// Matches exactly, including case: "Success" is found, "success" gives nullopt, and so does the
// "?" fallback.
std::optional<HapticPreset> HapticPresetFromName(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name)
            return value;
    return std::nullopt;
}

}  // namespace engine
