/*
 * Checks the game's button on top of the engine's: clicks passed on with a haptic tap, the grey
 * tint when it is not interactable, and the scale pops that show and hide it. A click is raised
 * straight on the engine button, without a pointer, and a frame is run before the result is read.
 * Haptics go to a recording backend, so taps can be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/services/recording_haptics_backend.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/my_button.hpp"
#include "support/run_seconds.hpp"
#include "support/temp_store.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ButtonWorld {
    engine::World world;
    test::TempStore store{world};
    engine::RecordingHapticsBackend haptics;
    MyButton* button;
    engine::Button* engineButton;
    int clicks = 0;
    ButtonWorld() {
        world.Use<engine::HapticsSystem>().SetBackend(&haptics);
        engine::GameObject& go = world.CreateObject("button");
        // MyButton works on both of these neighbours: it tints the image and turns the engine
        // button on and off.
        go.AddComponent<engine::Image>();
        engineButton = &go.AddComponent<engine::Button>();
        button = &go.AddComponent<MyButton>();
        button->OnClick.Subscribe([this] { ++clicks; });
    }
    void Run(double seconds) { test::RunSeconds(world, seconds); }
    float Scale() const { return button->transform().localScale().x; }
};

}  // namespace

TEST(MyButton, ClicksRaiseOnClickWithALightTapUnlessNotInteractable) {
    ButtonWorld b;
    b.engineButton->onClick.Raise();
    b.Run(kFrame);
    EXPECT_EQ(b.clicks, 1);
    ASSERT_EQ(b.haptics.Played().size(), 1u);
    EXPECT_EQ(b.haptics.Played()[0], engine::HapticPreset::LightImpact);

    b.button->SetInteractable(false);
    EXPECT_EQ(b.button->gameObject().GetComponent<engine::Image>()->color(),
              engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The engine button still raises its click here; MyButton is what drops it, so neither the
    // click count nor the number of taps grows.
    b.engineButton->onClick.Raise();
    b.Run(kFrame);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.haptics.Played().size(), 1u);
    b.button->SetInteractable(true);
    EXPECT_EQ(b.button->gameObject().GetComponent<engine::Image>()->color(),
              engine::Color::White());
}

TEST(MyButton, PopsAndActiveButtonLeaveAHiddenButtonAlone) {
    ButtonWorld b;
    b.button->Show(false);
    // Short enough to leave the pop-out unfinished, so the show has something to stop.
    b.Run(0.1);
    b.button->Show(true);  // stops the pop-out: pops to 1.25 and settles at 1
    float peak = 0;
    // 36 frames are 0.6 s, enough for the whole pop. The scale is read once a frame and can miss
    // the exact top, hence the tolerance on the peak.
    for (int i = 0; i < 36; ++i) {
        b.Run(kFrame);
        peak = std::max(peak, b.Scale());
    }
    EXPECT_NEAR(peak, 1.25f, 0.01f);
    EXPECT_EQ(b.Scale(), 1.0f);

    b.button->ActiveButton(false);
    EXPECT_FALSE(b.engineButton->enabled()) << "disabled at once, before the pop ends";
    b.Run(0.6);
    EXPECT_EQ(b.Scale(), 0.0f);
    // Turned on again by hand, so that a second ActiveButton(false) that did any work would show
    // by turning it off.
    b.engineButton->SetEnabled(true);
    b.button->ActiveButton(false);  // already at scale 0: nothing happens
    EXPECT_TRUE(b.engineButton->enabled());
}
