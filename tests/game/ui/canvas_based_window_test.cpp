/*
 * Drives one fading window through shows and hides on the fake clock and looks at what a player
 * would notice: whether it is drawn, how opaque it is and whether it takes touches. Each test
 * builds its own world, calls Enable with a delay and a fade time, then steps frames. A time of -1
 * falls back to the one authored through SetTimes, and 0 means at once.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "support/run_seconds.hpp"

namespace {

struct WindowWorld {
    engine::World world;
    CanvasBasedWindow* window = nullptr;
    int shownEvents = 0;

    WindowWorld(float showDelay, float fadeIn, float fadeOut) {
        // Authored values are set before Awake, as a template or scene build does.
        world.BeginConstruction();
        engine::GameObject& go = world.CreateObject("Window");
        go.AddComponent<engine::Canvas>();
        auto& group = go.AddComponent<engine::CanvasGroup>();  // authored hidden
        group.SetAlpha(0);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        window = &go.AddComponent<CanvasBasedWindow>();
        window->SetTimes({showDelay, fadeIn, fadeOut});
        world.EndConstruction();
        // Hides raise the same event with false and add nothing, so the count is of shows alone.
        window->OnEnabled.Subscribe([this](bool shown) { shownEvents += shown ? 1 : 0; });
    }
    void Seconds(double s) { test::RunSeconds(world, s); }
    bool CanvasOn() const { return window->_canvas->enabled(); }
    float Alpha() const { return window->_canvasGroup->alpha(); }
    bool Touchable() const {
        return window->_canvasGroup->interactable() && window->_canvasGroup->blocksRaycasts();
    }
};

}  // namespace

TEST(CanvasBasedWindow, DelayedShowFadesThenTakesTouchesOnlyWhenFullyShown) {
    WindowWorld w(0.3f, 0.5f, 0.5f);
    w.window->Enable(true, -1, -1);
    EXPECT_TRUE(w.CanvasOn()) << "drawn at once, before the delay";
    // Checked at 0.25 s, inside the 0.3 s delay; at 0.55 s, halfway through the fade; and at 0.85
    // s, past its end at 0.8 s.
    w.Seconds(0.25);
    EXPECT_EQ(w.Alpha(), 0.0f);
    w.Seconds(0.3);
    EXPECT_GT(w.Alpha(), 0.0f);
    EXPECT_FALSE(w.Touchable()) << "still fading in";
    w.Seconds(0.3);
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_TRUE(w.Touchable());
    EXPECT_EQ(w.shownEvents, 1);
}

TEST(CanvasBasedWindow, ZeroTimesApplyInTheSameFrameAndHidesIgnoreTheDelay) {
    WindowWorld w(0.3f, 0.5f, 0.5f);
    w.window->Enable(true, 0, 0);
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_TRUE(w.Touchable());
    EXPECT_EQ(w.shownEvents, 1);
    w.window->Enable(false, 0, 0);
    EXPECT_EQ(w.Alpha(), 0.0f);
    EXPECT_FALSE(w.CanvasOn());
    EXPECT_FALSE(w.Touchable());

    w.window->Enable(true, 0, 0);
    w.window->Enable(false, 5, -1);
    EXPECT_FALSE(w.window->IsShown()) << "the hide starts at once";
}

TEST(CanvasBasedWindow, OnlyTheLastOfTwoDelayedShowsIsApplied) {
    WindowWorld w(0.3f, 0.2f, 0.2f);
    w.window->Enable(true, -1, -1);
    w.Seconds(0.1);
    w.window->Enable(true, -1, -1);
    // Now at 0.35 s: the first show was due at 0.3 s, the second is due at 0.4 s. The event comes
    // with the end of the delay, before the 0.2 s fade is over.
    w.Seconds(0.25);
    EXPECT_EQ(w.shownEvents, 0) << "the first show was replaced";
    w.Seconds(0.1);
    EXPECT_EQ(w.shownEvents, 1);
}

TEST(CanvasBasedWindow, AShowWaitingForItsDelayWhenAFadeOutEndsStillAppears) {
    // The fade-out ends (0.25 s) before the show's delay does (0.6 s).
    WindowWorld w(0.6f, 0.4f, 0.25f);
    w.window->Enable(true, 0, 0);
    w.window->Enable(false, -1, -1);
    // One frame lets the fade-out get under way, so the new show arrives in the middle of it.
    w.Seconds(1.0 / 60.0);
    w.window->Enable(true, -1, -1);
    w.Seconds(1.5);
    EXPECT_TRUE(w.CanvasOn());
    EXPECT_EQ(w.Alpha(), 1.0f);
    EXPECT_TRUE(w.Touchable());
}
