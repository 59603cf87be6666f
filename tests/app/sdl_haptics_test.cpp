/*
 * Checks the pulses from RumbleFor by limits and order instead of exact values, so they can be
 * retuned freely within those rules.
 */
#include "app/sdl/sdl_haptics.hpp"

#include <gtest/gtest.h>

namespace bb::sdl {
namespace {

using engine::HapticPreset;

TEST(SdlHapticsTest, EveryPresetIsAShortFeltPulse) {
    // This list is written by hand, so a new preset is tested only once it is added here.
    for (HapticPreset preset :
         {HapticPreset::Selection, HapticPreset::Success, HapticPreset::Warning,
          HapticPreset::Failure, HapticPreset::LightImpact, HapticPreset::MediumImpact,
          HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact}) {
        const Rumble r = RumbleFor(preset);
        EXPECT_GT(r.milliseconds, 0u) << engine::HapticPresetName(preset);
        EXPECT_LE(r.milliseconds, kLongestRumbleMs) << engine::HapticPresetName(preset);
        // The sum lets a pulse use just one of the two strengths.
        EXPECT_GT(r.lowFrequency + r.highFrequency, 0) << engine::HapticPresetName(preset);
    }
}

TEST(SdlHapticsTest, HeavierImpactsAreStrongerAndNoShorter) {
    const HapticPreset ladder[] = {HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                   HapticPreset::HeavyImpact};
    for (int i = 1; i < 3; ++i) {
        const Rumble lighter = RumbleFor(ladder[i - 1]), heavier = RumbleFor(ladder[i]);
        // Both strengths must rise at each step, while equal lengths are allowed.
        EXPECT_GT(heavier.lowFrequency, lighter.lowFrequency);
        EXPECT_GT(heavier.highFrequency, lighter.highFrequency);
        EXPECT_GE(heavier.milliseconds, lighter.milliseconds);
    }
}

}  // namespace
}  // namespace bb::sdl
