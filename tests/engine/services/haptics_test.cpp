/*
 * Checks the mapping between haptic presets and their names, and that a played preset reaches the
 * backend attached at that moment and no other.
 */
#include "engine/services/haptics.hpp"

#include <gtest/gtest.h>

#include "engine/services/recording_haptics_backend.hpp"

namespace engine {
namespace {

TEST(ServicesHapticsTest, PresetNamesRoundTripAndUnknownNamesAreRejected) {
    // Relies on the presets being numbered from 0 without gaps and on SoftImpact being the last;
    // one added after it would go untested.
    for (int i = 0; i <= static_cast<int>(HapticPreset::SoftImpact); ++i) {
        const auto preset = static_cast<HapticPreset>(i);
        EXPECT_EQ(HapticPresetFromName(HapticPresetName(preset)), preset) << i;
    }
    EXPECT_EQ(HapticPresetName(HapticPreset::MediumImpact), "MediumImpact");
    // Names must match exactly: case, length and trailing spaces count.
    for (const char* name : {"", "selection", "Heavy", "SoftImpact "})
        EXPECT_EQ(HapticPresetFromName(name), std::nullopt) << name;
}

TEST(ServicesHapticsTest, PlayGoesToTheCurrentBackendOnly) {
    Haptics haptics;
    haptics.Play(HapticPreset::Failure);  // nothing attached: a no-op

    RecordingHapticsBackend first;
    RecordingHapticsBackend second;
    haptics.SetBackend(&first);
    haptics.Play(HapticPreset::Selection);
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.SetBackend(&second);
    haptics.Play(HapticPreset::Success);
    // After this a play reaches neither recorder.
    haptics.SetBackend(nullptr);
    haptics.Play(HapticPreset::Warning);

    EXPECT_EQ(first.Played(),
              (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::HeavyImpact}));
    EXPECT_EQ(second.Played(), std::vector<HapticPreset>{HapticPreset::Success});
}

}  // namespace
}  // namespace engine
