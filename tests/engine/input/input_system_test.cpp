#include "engine/input/input_system.hpp"

#include <optional>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "support/recorder.hpp"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

class InputSystemTest : public ::testing::Test {
  protected:
    void Tick() { world.Tick(test::kFrame); }
    // The phase of the finger's touch in this frame; nothing when it has no touch.
    std::optional<TouchPhase> PhaseOf(int finger) const {
        const engine::Touch* t = input.FindTouch(finger);
        return t ? std::optional<TouchPhase>(t->phase) : std::nullopt;
    }

    engine::World world;
    engine::InputSystem& input = world.Use<engine::InputSystem>();
};

TEST_F(InputSystemTest, MouseDragIsOneTouchThroughItsPhases) {
    input.PointerDown(0, {100, 200});
    EXPECT_EQ(input.touchCount(), 0) << "reports wait for the next input phase";
    Tick();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_TRUE(input.pointer().down && input.pointer().pressed);

    input.PointerMove(0, {110, 190});
    input.PointerMove(0, {130, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{30, -20})) << "moves between frames add up";
    EXPECT_EQ(input.pointer().position, (Vec2{130, 180}));
    EXPECT_FALSE(input.pointer().down);
    EXPECT_TRUE(input.pointer().pressed);

    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));

    input.PointerMove(0, {150, 180});
    input.PointerMove(0, {130, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary) << "back where it was";

    input.PointerUp(0, {140, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{140, 180}));
    EXPECT_TRUE(input.pointer().up);
    EXPECT_FALSE(input.pointer().pressed);

    Tick();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointer().up);
    EXPECT_EQ(input.pointer().position, (Vec2{140, 180})) << "the pointer keeps its last place";
}

TEST_F(InputSystemTest, ReportsThatNeedTwoPhasesSpreadOverFrames) {
    // A tap faster than a frame: Began, then Ended, never lost.
    input.PointerDown(0, {10, 10});
    input.PointerUp(0, {10, 10});
    Tick();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(input.pointer().down);
    Tick();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(input.pointer().up);
    Tick();
    EXPECT_EQ(PhaseOf(0), std::nullopt);

    // Press, drag and release within one frame: the drag shows in the frame after Began.
    input.PointerDown(1, {0, 0});
    input.PointerMove(1, {5, 0});
    input.PointerUp(1, {8, 0});
    Tick();
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{0, 0}));
    Tick();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, (Vec2{8, 0}));

    // Lift and press again between two frames: the old touch ends before the new one begins.
    Tick();
    input.PointerDown(2, {0, 0});
    Tick();
    input.PointerUp(2, {0, 0});
    input.PointerDown(2, {50, 50});
    Tick();
    EXPECT_EQ(PhaseOf(2), TouchPhase::Ended);
    Tick();
    EXPECT_EQ(PhaseOf(2), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(2)->position, (Vec2{50, 50}));
}

TEST_F(InputSystemTest, CancelEndsTheTouchAndStrayReportsAreIgnored) {
    input.PointerUp(7, {1, 1});  // never went down
    input.PointerCancel(8);
    input.PointerDown(3, {5, 5});
    Tick();
    EXPECT_EQ(input.touchCount(), 1);
    input.PointerCancel(3);
    Tick();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    EXPECT_TRUE(input.pointer().up);
    Tick();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputSystemTest, PrimaryPointerStaysWithTheFirstFinger) {
    input.PointerDown(4, {10, 10});
    Tick();
    input.PointerDown(5, {90, 90});
    input.PointerMove(4, {20, 20});
    Tick();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 4) << "touches stay in the order they began";
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.pointer().position, (Vec2{20, 20}));
    EXPECT_FALSE(input.pointer().down) << "a second finger is not a new primary press";

    input.PointerUp(4, {20, 20});
    Tick();
    Tick();
    EXPECT_FALSE(input.pointer().pressed) << "the other finger does not take over mid-touch";
    input.PointerUp(5, {90, 90});
    Tick();
    Tick();
    input.PointerDown(5, {30, 30});
    Tick();
    EXPECT_TRUE(input.pointer().down);
    EXPECT_EQ(input.pointer().position, (Vec2{30, 30}));
}

TEST_F(InputSystemTest, MouseHoverMovesThePointerWithoutATouch) {
    input.PointerMove(0, {300, 400});
    Tick();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pointer().position, (Vec2{300, 400}));
    EXPECT_FALSE(input.pointer().pressed);
}

TEST_F(InputSystemTest, KeyDownIsTrueOnlyInItsFrame) {
    input.KeyDown(Key::K);
    Tick();
    EXPECT_TRUE(input.GetKeyDown(Key::K));
    EXPECT_TRUE(input.GetKey(Key::K));
    EXPECT_FALSE(input.GetKeyDown(Key::L));

    input.KeyDown(Key::K);  // auto-repeat while held
    Tick();
    EXPECT_FALSE(input.GetKeyDown(Key::K));
    EXPECT_TRUE(input.GetKey(Key::K));

    input.KeyUp(Key::K);
    Tick();
    EXPECT_TRUE(input.GetKeyUp(Key::K));
    EXPECT_FALSE(input.GetKey(Key::K));
    Tick();
    EXPECT_FALSE(input.GetKeyUp(Key::K));

    // Pressed and released between two frames: down in one frame, up in the next.
    input.KeyDown(Key::Escape);
    input.KeyUp(Key::Escape);
    input.KeyDown(Key::Digit1);
    Tick();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Digit1)) << "another key is not held back";
    Tick();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
}

// What the game sees: a behaviour reading input in Update finds the state of this frame.
struct KeyWatcher : engine::Behaviour {
    int downs = 0;
    void Update() override { downs += world().Use<engine::InputSystem>().GetKeyDown(Key::L); }
};

TEST_F(InputSystemTest, UpdateSeesEachKeyPressOnce) {
    auto& watcher = world.CreateObject("watcher").AddComponent<KeyWatcher>();
    Tick();
    input.KeyDown(Key::L);
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(watcher.downs, 1);
}

}  // namespace
