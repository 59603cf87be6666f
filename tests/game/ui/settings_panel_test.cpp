// The settings panel through the engine's input: the settings button, the vibration switch, the
// close button and the hold gesture.
#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/observation/game_sections.hpp"
#include "game/ui/hide_settings_button.hpp"
#include "game/ui/settings.hpp"
#include "game/ui/settings_expand_button.hpp"
#include "game/ui/vibro_button.hpp"
#include "game/ui/widget_factory.hpp"
#include "support/game_fixture.hpp"
#include "support/run_seconds.hpp"

using test::GameFixture;
using test::RunSeconds;

namespace {

class SettingsPanel : public GameFixture {
  protected:
    void SetUp() override {
        Boot();
        Settle();
    }
    UI::SettingsExpandButton& settings() {
        return *world.FindFirstObjectOfType<UI::SettingsExpandButton>();
    }
    UI::VibroButton& vibro() { return *world.FindFirstObjectOfType<UI::VibroButton>(); }
    UI::HideSettingsButton& close() {
        return *world.FindFirstObjectOfType<UI::HideSettingsButton>();
    }
    const engine::CanvasGroup& panel() { return *settings().ChildCanvas(); }
    const std::string& VibroSprite() {
        return vibro().gameObject().GetComponent<engine::Image>()->sprite();
    }
    void Open() {
        Click(settings());
        RunSeconds(world, 0.4);
        ASSERT_TRUE(panel().interactable());
    }
    std::string OnSprite() { return game::FlatSprite(content.ui.colours.upgradeOn); }
    std::string OffSprite() { return game::FlatSprite(content.ui.colours.upgradeOff); }
};

}  // namespace

TEST_F(SettingsPanel, OpensForTouchesOnlyOnceFullyShownAndClosesFromEitherButton) {
    EXPECT_FLOAT_EQ(panel().alpha(), 0.0f);
    EXPECT_FALSE(panel().interactable() || panel().blocksRaycasts());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array());

    Click(settings());
    RunSeconds(world, 0.15);
    EXPECT_GT(panel().alpha(), 0.0f);
    EXPECT_FALSE(panel().interactable() || panel().blocksRaycasts()) << "still opening";
    RunSeconds(world, 0.25);
    EXPECT_FLOAT_EQ(panel().alpha(), 1.0f);
    EXPECT_TRUE(panel().interactable() && panel().blocksRaycasts());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array({"settings"}));
    EXPECT_TRUE(game::dev::VisibleButtons(world).contains("vibration"));

    Click(close());
    EXPECT_FALSE(settings().IsActivated());
    EXPECT_TRUE(panel().interactable()) << "until the fade-out has ended";
    RunSeconds(world, 0.4);
    EXPECT_FLOAT_EQ(panel().alpha(), 0.0f);
    EXPECT_FALSE(panel().interactable() || panel().blocksRaycasts());
    EXPECT_FALSE(game::dev::VisibleButtons(world).contains("vibration"));

    Open();
    Click(settings());
    RunSeconds(world, 0.4);
    EXPECT_FLOAT_EQ(panel().alpha(), 0.0f) << "the settings button closes it too";
    EXPECT_FALSE(panel().interactable());
}

TEST_F(SettingsPanel, TheSwitchStoresEachChoiceShowsItAndPulsesOncePerTap) {
    EXPECT_EQ(VibroSprite(), OnSprite()) << "no key: on";
    Open();
    struct Tap {
        int stored;
        std::string sprite;
    };
    // Off: the click's own pulse, asked while still on. On: the switch's own pulse.
    const Tap taps[] = {{0, OffSprite()}, {1, OnSprite()}, {0, OffSprite()}};
    for (const Tap& t : taps) {
        haptics.Clear();
        Click(vibro());
        EXPECT_EQ(world.prefs().store().GetInt(Settings::Vibration, -1), t.stored);
        EXPECT_EQ(VibroSprite(), t.sprite);
        EXPECT_EQ(haptics.Played().size(), 1u) << "stored " << t.stored;
    }
}

TEST_F(SettingsPanel, HoldsOfTheSettingsButtonAddUpToOneMarkerAtFiveSeconds) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::LogCapture log;
    auto count = [&] {
        int n = 0;
        for (const engine::LogEntry& e : log.Entries())
            n += e.message == UI::SettingsExpandButton::kHoldMarker;
        return n;
    };
    auto hold = [&](double seconds) {
        const engine::Vec2 at = test::Centre(settings().gameObject());
        world.Use<engine::InputSystem>().PointerDown(0, at);
        RunSeconds(world, seconds);
        world.Use<engine::InputSystem>().PointerUp(0, at);
        Tick();
    };
    hold(3);
    EXPECT_EQ(count(), 0);
    RunSeconds(world, 2);
    EXPECT_EQ(count(), 0) << "only time held counts";
    hold(2.05);
    EXPECT_EQ(count(), 1);
    hold(4.5);
    EXPECT_EQ(count(), 1) << "the count starts again after the marker";
}
