/*
 * Drives haptic requests through a world whose backend records pulses instead of playing them.
 * Requests are gathered until the world's next tick, which plays at most one pulse for them, and
 * the vibration setting decides whether a request is taken at all.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/services/recording_haptics_backend.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ui/my_vibration.hpp"
#include "game/ui/settings.hpp"
#include "support/temp_store.hpp"

using engine::HapticPreset;

namespace {

struct HapticsWorld {
    engine::World world;
    test::TempStore store{world};
    engine::RecordingHapticsBackend backend;
    HapticsWorld() { world.Use<engine::HapticsSystem>().SetBackend(&backend); }
};

}  // namespace

TEST(Haptics, RequestsOfOneFrameBecomeOnePulseOfTheHighestKind) {
    HapticsWorld h;
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyVibration::Haptic(MyHapticTypes::MediumImpact);
    h.world.Tick(1.0 / 60);
    ASSERT_EQ(h.backend.Played().size(), 1u);
    // Selection was asked for second of three, so neither the first nor the last request wins by
    // its position.
    EXPECT_EQ(h.backend.Played()[0], HapticPreset::Selection);

    MyVibration::Haptic(MyHapticTypes::MediumImpact);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    h.world.Tick(1.0 / 60);
    h.world.Tick(1.0 / 60);  // nothing requested: nothing played
    ASSERT_EQ(h.backend.Played().size(), 2u);
    EXPECT_EQ(h.backend.Played()[1], HapticPreset::MediumImpact);
}

TEST(Haptics, SwitchDefaultsOnAndRequestsWhileOffAreDropped) {
    HapticsWorld h;
    EXPECT_TRUE(Settings::VibrationEnabled());
    Settings::SetVibrationEnabled(false);
    EXPECT_EQ(engine::Prefs::GetInt("Vibration", -1), 0);
    MyVibration::Haptic(MyHapticTypes::Warning);
    // Switched on again before the tick, so the silence shows that the request was dropped when
    // made, not held back at playing time.
    Settings::SetVibrationEnabled(true);
    h.world.Tick(1.0 / 60);
    EXPECT_TRUE(h.backend.Played().empty());
}
