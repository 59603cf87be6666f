/*
 * Checks the vibration pattern chosen for each listed haptic preset: its on/off shape, its total
 * vibrating time, and how impact strengths rank.
 */
#include "app/web/vibration_patterns.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::HapticPreset;

// Kept by hand: a preset missing here is skipped by the pattern test.
constexpr std::array kAllPresets = {
    HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
    HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
    HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact,
};

TEST(WebVibration, EveryPresetIsAShortPatternThatStartsAndEndsVibrating) {
    for (HapticPreset preset : kAllPresets) {
        const bb::web::VibrationPattern pattern = bb::web::VibrationFor(preset);
        SCOPED_TRACE(std::string(engine::HapticPresetName(preset)));
        // An odd count ends on an "on" step, e.g. on, off, on = 3; an empty pattern fails too, as
        // 0 % 2 is 0.
        ASSERT_EQ(pattern.count % 2, 1u);  // on, (off, on)...
        for (std::uint16_t ms : pattern.steps())
            EXPECT_GT(ms, 0);
        EXPECT_LE(pattern.vibratingMs(), bb::web::kMaxVibrationMs);
    }
}

TEST(WebVibration, HeavierImpactsVibrateLonger) {
    auto ms = [](HapticPreset p) { return bb::web::VibrationFor(p).vibratingMs(); };
    EXPECT_LT(ms(HapticPreset::Selection), ms(HapticPreset::LightImpact));
    EXPECT_LT(ms(HapticPreset::LightImpact), ms(HapticPreset::MediumImpact));
    EXPECT_LT(ms(HapticPreset::MediumImpact), ms(HapticPreset::HeavyImpact));
    // With the strict ordering above, this cap also keeps Selection under 12.
    EXPECT_LE(ms(HapticPreset::LightImpact), 12);
}

}  // namespace
