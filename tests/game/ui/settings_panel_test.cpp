// The settings panel through the engine's input: the settings button, the vibration switch, the
// close button and the hold gesture.
#include <gmock/gmock.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/observation/game_sections.hpp"
#include "game/sound/sound_settings.hpp"
#include "game/ui/hide_settings_button.hpp"
#include "game/ui/motion_settings.hpp"
#include "game/ui/settings.hpp"
#include "game/ui/settings_expand_button.hpp"
#include "game/ui/switch_button.hpp"
#include "game/ui/vibro_button.hpp"
#include "game/ui/widget_factory.hpp"
#include "support/board_fixture.hpp"
#include "support/game_fixture.hpp"
#include "support/run_seconds.hpp"

using test::GameFixture;
using test::RunSeconds;

namespace {

// Boots the game before each test and finds the panel's parts through the world on each call
// instead of keeping pointers to them. Each accessor dereferences what it finds, so it may only be
// used once SetUp has booted the game.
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
    // The group whose alpha and two touch flags the tests read. It hangs off the settings button,
    // so it is reached through that button and not by a search of the world.
    const engine::CanvasGroup& panel() { return *settings().ChildCanvas(); }
    const std::string& VibroSprite() {
        return vibro().gameObject().GetComponent<engine::Image>()->sprite();
    }
    // The wait of 0.4 seconds outlasts the fade-in, after which the panel takes touches. A failed
    // ASSERT here returns from this helper alone: the test is marked failed, but its body goes on.
    void Open() {
        Click(settings());
        RunSeconds(world, 0.4);
        ASSERT_TRUE(panel().interactable());
    }
    // The panel's switch of the choice `isOn` reads.
    UI::SwitchButton& Switch(bool (*isOn)()) {
        // The switches are rows of the panel's card.
        for (engine::Transform* part : panel().transform().children())
            for (engine::Transform* child : part->children())
                if (auto* s = child->gameObject().GetComponent<UI::SwitchButton>();
                    s && s->Switches(isOn))
                    return *s;
        // A reference has to be returned even when no row matches, so the failure is recorded
        // first and the vibration switch stands in. Later failures of the same test may then only
        // follow from this one.
        ADD_FAILURE() << "no such switch";
        return vibro();
    }
    // The "ON" or "OFF" a switch's row shows.
    std::string StateText(UI::SwitchButton& button) {
        // The label is a child of the switch and is found by name: the switch's own object name
        // followed by " State". Renaming either object without the other makes this lookup fail.
        for (engine::Transform* child : button.transform().children())
            if (child->gameObject().name() == button.gameObject().name() + " State")
                return child->gameObject().GetComponent<engine::Text>()->text();
        ADD_FAILURE() << "no state label";
        return "";
    }
    // The expected sprite names are built from the loaded content's colours, so a change of those
    // colours needs no change in the tests.
    std::string OnSprite() { return game::FlatSprite(content.ui.colours.upgradeOn); }
    std::string OffSprite() { return game::FlatSprite(content.ui.colours.upgradeOff); }
};

}  // namespace

TEST_F(SettingsPanel, OpensForTouchesOnlyOnceFullyShownAndClosesFromEitherButton) {
    EXPECT_FLOAT_EQ(panel().alpha(), 0.0f);
    // Expecting the OR to be false demands that both flags are false. The open panel is checked
    // with AND further down, so a state with just one flag set passes neither check.
    EXPECT_FALSE(panel().interactable() || panel().blocksRaycasts());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array());

    Click(settings());
    // 0.15 seconds falls inside the fade, where the panel is already visible but must not take
    // touches yet. The next 0.25 bring the total to 0.4, when the fade has ended.
    RunSeconds(world, 0.15);
    EXPECT_GT(panel().alpha(), 0.0f);
    EXPECT_FALSE(panel().interactable() || panel().blocksRaycasts()) << "still opening";
    RunSeconds(world, 0.25);
    EXPECT_FLOAT_EQ(panel().alpha(), 1.0f);
    EXPECT_TRUE(panel().interactable() && panel().blocksRaycasts());
    EXPECT_EQ(game::dev::PanelsShown(world), nlohmann::json::array({"settings"}));
    EXPECT_TRUE(game::dev::VisibleButtons(world).contains("vibration"));

    Click(close());
    // The button's state flips with the click, while the panel's touch flags change only when the
    // fade-out is over. The two are checked separately for that reason.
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
        // Cleared before each tap, so the count below belongs to that tap alone and does not grow
        // over the three rounds.
        haptics.Clear();
        Click(vibro());
        // The default of -1 tells a missing key from a stored 0, so a tap that stored nothing
        // cannot pass as "off".
        EXPECT_EQ(world.prefs().store().GetInt(Settings::Vibration, -1), t.stored);
        EXPECT_EQ(VibroSprite(), t.sprite);
        EXPECT_EQ(StateText(vibro()), t.stored ? "ON" : "OFF");
        EXPECT_EQ(haptics.Played().size(), 1u) << "stored " << t.stored;
    }
}

TEST_F(SettingsPanel, TheSoundAndMusicSwitchesStoreTheirChoiceAndSilenceAtOnce) {
    auto& audio = world.Use<engine::audio::AudioSystem>();
    // One row per switch: its preference key, the function that reads the choice, its name among
    // the visible buttons, and the audio system's getter that has to follow the choice.
    struct Case {
        const char* key;
        bool (*isOn)();
        const char* shownAs;
        bool (engine::audio::AudioSystem::*enabled)() const;
    };
    const Case cases[] = {
        {SoundSettings::Sound, &SoundSettings::SoundEnabled, "sound",
         &engine::audio::AudioSystem::effectsEnabled},
        {SoundSettings::Music, &SoundSettings::MusicEnabled, "music",
         &engine::audio::AudioSystem::musicEnabled},
    };
    Open();
    for (const Case& c : cases) {
        UI::SwitchButton& button = Switch(c.isOn);
        EXPECT_TRUE(game::dev::VisibleButtons(world).contains(c.shownAs)) << c.key;
        EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(), OnSprite())
            << c.key << ": no key, on";
        // With no key the switch is on, so the first tap stores 0. The odd number of taps leaves
        // each switch off at the end, which the check of the music after the loop relies on.
        for (int stored : {0, 1, 0}) {
            Click(button);
            EXPECT_EQ(world.prefs().store().GetInt(c.key, -1), stored) << c.key;
            // Calls the getter through the member pointer of the case. It is read right after the
            // click with no further wait, so the audio system has to follow the switch at once.
            EXPECT_EQ((audio.*c.enabled)(), stored == 1) << c.key;
            EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(),
                      stored ? OnSprite() : OffSprite());
        }
    }
    EXPECT_EQ(audio.music(), engine::audio::kNoSound) << "music off: nothing plays";
    // Reading back the default of -1 shows that the key was never written, which a check for "on"
    // could not tell from a stored 1.
    EXPECT_EQ(world.prefs().store().GetInt(Settings::Vibration, -1), -1) << "vibration untouched";
}

// The held times are 3 and then 2.05 seconds, 5.05 together, so the marker comes during the second
// hold. The last hold of 4.5 stays below five even if the extra 0.05 were carried over.
TEST_F(SettingsPanel, HoldsOfTheSettingsButtonAddUpToOneMarkerAtFiveSeconds) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::LogCapture log;
    auto count = [&] {
        int n = 0;
        // The comparison adds 1 for an entry equal to the marker and 0 for any other, so a message
        // that merely contains the marker is not counted.
        for (const engine::LogEntry& e : log.Entries())
            n += e.message == UI::SettingsExpandButton::kHoldMarker;
        return n;
    };
    // Presses and releases at the same point with the time running in between. The closing Tick
    // gives the world a frame after the release before the log is read.
    auto hold = [&](double seconds) {
        const engine::Vec2 at = test::Centre(settings().gameObject());
        world.Use<engine::InputSystem>().PointerDown(0, at);
        RunSeconds(world, seconds);
        world.Use<engine::InputSystem>().PointerUp(0, at);
        Tick();
    };
    hold(3);
    EXPECT_EQ(count(), 0);
    // Two idle seconds after a hold of three would make five if time without a touch were counted,
    // so a marker here would show that mistake.
    RunSeconds(world, 2);
    EXPECT_EQ(count(), 0) << "only time held counts";
    hold(2.05);
    EXPECT_EQ(count(), 1);
    hold(4.5);
    EXPECT_EQ(count(), 1) << "the count starts again after the marker";
}

namespace {

class PauseWithSettings : public test::BoardFixture {
  protected:
    // Press and release each get a frame of their own, so a second call is seen as a new key press
    // and can close what the first one opened.
    void Escape() {
        input().KeyDown(engine::Key::Escape);
        Tick();
        input().KeyUp(engine::Key::Escape);
        Tick();
    }
    // A snapshot of both clocks and of the board's state as JSON. Two snapshots can be compared
    // whole, so a change in any reported value shows up.
    struct Moment {
        double time, realtime;
        nlohmann::json enemies, towers, field;
    };
    Moment Now() {
        return {world.time().TimeExact(), world.time().RealtimeExact(),
                game::dev::EnemiesState(world), game::dev::TowersState(world),
                game::dev::FieldState(world)};
    }
};

}  // namespace

// Escape in the middle of a turn: the volleys, the enemies' step and every wait stand still
// while the panel is open, and the turn goes on from where it stood once it is closed.
TEST_F(PauseWithSettings, EscapeOpensThePanelAndTheGameStandsStillUntilItCloses) {
    Play();
    FigureView& figure = Offer(kRowOfThree);
    DragOver(figure, {{1, 2}});
    RunSeconds(world, 0.2);
    // Without enemies on the field the later comparisons of their state would hold trivially, so
    // the test stops here if there are none.
    ASSERT_FALSE(game::dev::EnemiesState(world).empty());

    Escape();
    auto& settings = *world.FindFirstObjectOfType<UI::SettingsExpandButton>();
    ASSERT_TRUE(settings.IsActivated());
    const Moment paused = Now();
    RunSeconds(world, 3);
    const Moment later = Now();
    // The clocks are compared exactly, without a tolerance: a paused clock must not advance even
    // by a single frame.
    EXPECT_EQ(later.time, paused.time);
    EXPECT_EQ(later.realtime, paused.realtime) << "real-time waits wait too";
    EXPECT_EQ(later.enemies, paused.enemies);
    EXPECT_EQ(later.towers, paused.towers);
    EXPECT_EQ(later.field, paused.field);
    EXPECT_FLOAT_EQ(settings.ChildCanvas()->alpha(), 1.0f) << "the panel's own fade runs";
    EXPECT_FALSE(game::dev::InputOpen(world)) << "the turn has not ended";

    Escape();
    EXPECT_FALSE(settings.IsActivated());
    // Long enough for the rest of the interrupted turn to play out, so that input is open again at
    // the end.
    RunSeconds(world, kTurnSeconds);
    // Shows that the clock itself runs again, by more than four seconds past the moment of the
    // pause, and not merely that the panel has gone.
    EXPECT_GT(world.time().TimeExact(), paused.time + 4);
    EXPECT_NE(Now().enemies, paused.enemies) << "the enemies went on";
    EXPECT_TRUE(game::dev::InputOpen(world)) << "and the turn ended";
}

TEST_F(SettingsPanel, TheReduceMotionSwitchIsOffUntilTappedAndStoresItsChoice) {
    Open();
    UI::SwitchButton& button = Switch(&MotionSettings::ReduceMotionEnabled);
    EXPECT_TRUE(game::dev::VisibleButtons(world).contains("reduce_motion"));
    EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(), OffSprite())
        << "no key: motion is not reduced";
    // This switch starts off, so the first tap stores 1, the reverse of the order used for the
    // sound and vibration switches.
    for (int stored : {1, 0, 1}) {
        Click(button);
        EXPECT_EQ(world.prefs().store().GetInt(MotionSettings::ReduceMotion, -1), stored);
        EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->sprite(),
                  stored ? OnSprite() : OffSprite());
    }
    EXPECT_EQ(world.prefs().store().GetInt(Settings::Vibration, -1), -1) << "vibration untouched";
}

// The choice comes back with the saved store on the next start.
class SettingsPanelStored : public SettingsPanel {
  protected:
    void SetUp() override {
        // Written and flushed before the base SetUp boots the game. Written after it, the value
        // would be a change during play and not a choice found at the start.
        world.prefs().store().SetInt(MotionSettings::ReduceMotion, 1);
        world.prefs().Flush();
        SettingsPanel::SetUp();
    }
};

TEST_F(SettingsPanelStored, AStoredReduceMotionShowsOnAtTheStart) {
    Open();
    EXPECT_TRUE(MotionSettings::ReduceMotionEnabled());
    EXPECT_EQ(Switch(&MotionSettings::ReduceMotionEnabled)
                  .gameObject()
                  .GetComponent<engine::Image>()
                  ->sprite(),
              OnSprite());
}

// While the panel is open every touch ends on it or its shade: PLAY under it is not pressed and
// the offered figure under it is not picked up, though both work once it is closed.
TEST_F(PauseWithSettings, TouchesOverTheOpenPanelNeverReachTheBoardOrPlay) {
    // Stored before Boot so that the game starts with this key present. The one constant serves as
    // both key and value.
    world.prefs().store().SetString(TutorialController::TUTORIALCOMPLITE,
                                    TutorialController::TUTORIALCOMPLITE);
    Boot();
    Settle();
    auto& settings = *world.FindFirstObjectOfType<UI::SettingsExpandButton>();
    const auto open = [&] {
        Click(settings);
        RunSeconds(world, 0.4);
        ASSERT_TRUE(settings.ChildCanvas()->blocksRaycasts());
    };
    open();
    const engine::Vec2 play = test::Centre(gameWindow().PlayButton().gameObject());
    // The touch is sent to a point of the screen and not to the button, so whatever lies on top at
    // that point receives it. That is what makes the check of the panel's cover meaningful.
    Down(play);
    Up(play);
    EXPECT_FALSE(level().LevelStarted()) << "PLAY lies under the open panel";
    // The settings button still answers while the panel is open, so it can be used to close it.
    Click(settings);
    RunSeconds(world, 0.4);
    Click(gameWindow().PlayButton());
    Tick(30);
    ASSERT_TRUE(level().LevelStarted()) << "and works once it is closed";

    FigureView* figure = Offered();
    ASSERT_NE(figure, nullptr);
    const nlohmann::json before = game::dev::FieldState(world);
    open();
    Listen();
    DragOver(*figure, {{1, 1}, {2, 2}});
    RunSeconds(world, 0.2);
    EXPECT_TRUE(raised.empty()) << "nothing was placed";
    EXPECT_EQ(game::dev::FieldState(world), before);
    // Compares pointers: the very same figure must still be on offer, not a new one dealt in its
    // place.
    EXPECT_EQ(Offered(), figure) << "the figure stays on offer";
    EXPECT_TRUE(settings.IsActivated()) << "the touches did not close the panel";
}
