/*
 * Feeds hand-made SDL events to SdlInput and reads the result from the world's InputSystem. What
 * was sent is checked after a world tick, so the tests go in steps of send, tick and check. The
 * fixture's PointerSpace ties the two sides together: events use window coordinates with y going
 * down, while touches come out in game pixels with y going up.
 */
#include "app/sdl/sdl_input.hpp"

#include <gtest/gtest.h>

#include "scoped_env.hpp"

namespace bb::sdl {
namespace {

using engine::InputSystem;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// A 1200 x 960 pixel window shown at two pixels per point, its game area a 540 x 960 part
// 330 pixels in from the left.
PointerSpace LandscapeHighDensity() {
    PointerSpace space;
    space.viewport = {330, 0, 540, 960};
    // Mouse events come in points, so this window is 600 x 480 to them and each point counts as
    // two pixels.
    space.pixelsPerPointX = space.pixelsPerPointY = 2;
    space.pixelWidth = 1200;
    space.pixelHeight = 960;
    return space;
}

// SDL_Event is a union, so motion and button events each need their own member filled. which tells
// a real mouse from one that SDL makes up from touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// x and y are fractions of the window from 0 to 1, not points, so the pixel density plays no part.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
  protected:
    // Touch lookups need the video subsystem, as in the window loop; no display is needed.
    SdlInputTest() { EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    ~SdlInputTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void Send(const SDL_Event& e) { front_.HandleEvent(e, space_); }

    // Members are set up before the constructor's body runs, so the dummy driver is already chosen
    // when SDL starts its video subsystem.
    testing::ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};

    // input_ and front_ are built from world_, so it has to be declared before them.
    engine::World world_;
    InputSystem& input_ = world_.Use<InputSystem>();
    SdlInput front_{world_};
    PointerSpace space_ = LandscapeHighDensity();
};

TEST_F(SdlInputTest, MouseIsFingerZeroInGameScreenPixels) {
    ASSERT_EQ(space_.viewport.x, 330);
    // Window point (200, 100) is pixel (400, 200): 70 pixels into the game, 200 from its top.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100));
    world_.Tick(1.0 / 60);
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Began);
    // Touches count y from the bottom: 200 pixels down in a 960 pixel high area is 760.
    EXPECT_EQ(input_.GetTouch(0).position, Vec2(70, 760));

    Send(Mouse(SDL_MOUSEMOTION, 210, 100));
    world_.Tick(1.0 / 60);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Moved);
    // Point 210 is pixel 420, and 420 - 330 = 90.
    EXPECT_EQ(input_.GetTouch(0).position, Vec2(90, 760));

    Send(Mouse(SDL_MOUSEBUTTONUP, 210, 100));
    world_.Tick(1.0 / 60);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    // Counting this press as well would report one touch twice, once as a finger and once as the
    // mouse.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_TOUCH_MOUSEID));
    world_.Tick(1.0 / 60);
    EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(SdlInputTest, EachTouchFingerGetsItsOwnSmallIdAndIdsAreReused) {
    Send(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.25f));
    world_.Tick(1.0 / 60);
    ASSERT_EQ(input_.touchCount(), 2);
    // Touch fingers start at 1 because 0 belongs to the mouse.
    EXPECT_EQ(input_.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input_.GetTouch(0).position, Vec2(270, 480));  // the middle of the window
    EXPECT_EQ(input_.GetTouch(1).fingerId, 2);
    // A quarter of 960 is 240 pixels from the top, which is 720 from the bottom; x is 0.5 * 1200 -
    // 330 = 270.
    EXPECT_EQ(input_.GetTouch(1).position, Vec2(270, 720));

    Send(Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 1003, 0.1f, 0.1f));  // never went down: nothing to move
    // This tick ends finger 1001 before 1004 goes down, which leaves id 1 free to be given again.
    world_.Tick(1.0 / 60);
    Send(Finger(SDL_FINGERDOWN, 1004, 0.5f, 0.5f));
    world_.Tick(1.0 / 60);
    const engine::Touch* reused = input_.FindTouch(1);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->phase, TouchPhase::Began);
    // The two are 1002, still held, and 1004. A touch made for 1003 would bring the count to
    // three.
    EXPECT_EQ(input_.touchCount(), 2);
}

TEST_F(SdlInputTest, LosingFocusCancelsWhatIsHeld) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 200, 100));
    Send(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    world_.Tick(1.0 / 60);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    world_.Tick(1.0 / 60);
    // Canceled touches are still listed in the tick that cancels them, so their phase can be read.
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input_.GetTouch(1).phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, KeysMapToEngineKeysAndRepeatsAreNotNewPresses) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    const Case cases[] = {
        {SDLK_k, Key::K},          {SDLK_l, Key::L},           {SDLK_a, Key::A},
        {SDLK_z, Key::Z},          {SDLK_0, Key::Digit0},      {SDLK_9, Key::Digit9},
        {SDLK_KP_7, Key::Digit7},  {SDLK_ESCAPE, Key::Escape}, {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}};
    // Each key is released before the next case, which matters for Enter: it comes twice, from the
    // main keys and the keypad, and the second must count as a new press.
    for (const Case& c : cases) {
        Send(KeyEvent(SDL_KEYDOWN, c.code));
        world_.Tick(1.0 / 60);
        EXPECT_TRUE(input_.GetKeyDown(c.key)) << SDL_GetKeyName(c.code);
        // A repeat keeps the key held, so GetKey stays true while GetKeyDown must not fire again.
        Send(KeyEvent(SDL_KEYDOWN, c.code, true));
        world_.Tick(1.0 / 60);
        EXPECT_FALSE(input_.GetKeyDown(c.key)) << SDL_GetKeyName(c.code);
        EXPECT_TRUE(input_.GetKey(c.key)) << SDL_GetKeyName(c.code);
        Send(KeyEvent(SDL_KEYUP, c.code));
        world_.Tick(1.0 / 60);
        EXPECT_FALSE(input_.GetKey(c.key)) << SDL_GetKeyName(c.code);
    }
}

}  // namespace
}  // namespace bb::sdl
