/*
 * Sends touches and mouse events in and reads the queue of pointer events that comes out. Browser
 * touch identifiers are mapped to small finger ids, which are held from down until up or cancel
 * and then reused. The queue grows until Clear, which empties it but leaves held touches as they
 * are. The mouse shares finger 0 with touch and gives way while a finger is down.
 */
#include "app/web/pointer_input.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bb::web::PointerAction;
using bb::web::PointerEvent;
using bb::web::PointerInput;
using bb::web::PointerKind;

// "finger:action" per event, e.g. "0:down".
std::vector<std::string> Journal(const PointerInput& input) {
    // Indexed by the value of the action, so the order of these words has to match the order of
    // the enum.
    static const char* const kActions[] = {"down", "move", "up", "cancel"};
    std::vector<std::string> out;
    for (const PointerEvent& e : input.pending())
        out.push_back(std::to_string(e.fingerId) + ":" + kActions[static_cast<int>(e.action)]);
    return out;
}

using Strings = std::vector<std::string>;

TEST(WebPointerInput, BrowserTouchIdentifiersBecomeTheLowestFreeFingerIds) {
    PointerInput input;
    input.Touch(517, PointerAction::Down, {10, 10});
    input.Touch(518, PointerAction::Down, {20, 20});
    input.Touch(517, PointerAction::Up, {11, 11});
    input.Touch(519, PointerAction::Down, {30, 30});  // takes the freed id 0
    input.Touch(518, PointerAction::Move, {21, 22});
    input.Touch(520, PointerAction::Down, {40, 40});
    EXPECT_EQ(Journal(input), (Strings{"0:down", "1:down", "0:up", "0:down", "1:move", "2:down"}));
    EXPECT_EQ(input.pending()[4].position.y, 22);
    EXPECT_EQ(input.pending()[4].kind, PointerKind::Touch);
    // Touches 518, 519 and 520 are still down; 517 has ended.
    EXPECT_EQ(input.heldTouchCount(), 3);
}

TEST(WebPointerInput, TouchesThatNeverBeganHereAreIgnored) {
    PointerInput input;
    input.Touch(7, PointerAction::Move, {1, 1});
    input.Touch(7, PointerAction::Up, {1, 1});
    // Gets finger 0, which shows that the unknown touch 7 did not take up an id.
    input.Touch(8, PointerAction::Down, {1, 1});
    input.Touch(8, PointerAction::Cancel, {1, 1});
    input.Touch(8, PointerAction::Move, {2, 2});  // already over
    EXPECT_EQ(Journal(input), (Strings{"0:down", "0:cancel"}));
    EXPECT_EQ(input.heldTouchCount(), 0);
}

TEST(WebPointerInput, ATouchBeginningAgainWithoutItsEndIsCancelledFirst) {
    PointerInput input;
    input.Touch(3, PointerAction::Down, {5, 5});
    input.Touch(3, PointerAction::Move, {6, 7});
    input.Touch(3, PointerAction::Down, {50, 50});
    EXPECT_EQ(Journal(input), (Strings{"0:down", "0:move", "0:cancel", "0:down"}));
    // The cancel carries the last position, {6, 7}, not the {50, 50} of the new touch, so the old
    // gesture does not jump before it ends.
    EXPECT_EQ(input.pending()[2].position.x, 6);  // where it was last seen
    EXPECT_EQ(input.heldTouchCount(), 1);
}

TEST(WebPointerInput, CancelAllEndsEveryHeldTouchWhereItWasLastSeen) {
    PointerInput input;
    input.Touch(1, PointerAction::Down, {1, 1});
    input.Touch(2, PointerAction::Down, {2, 2});
    input.Touch(2, PointerAction::Move, {3, 4});
    input.Touch(1, PointerAction::Up, {1, 1});
    // Empties the queue only. Touch 2 is still held as finger 1, so CancelAll has one touch to
    // end, at its last position {3, 4}.
    input.Clear();
    input.CancelAll();
    EXPECT_EQ(Journal(input), (Strings{"1:cancel"}));
    EXPECT_EQ(input.pending()[0].position.y, 4);
    input.Clear();
    input.Touch(9, PointerAction::Down, {0, 0});
    EXPECT_EQ(Journal(input), (Strings{"0:down"}));
}

TEST(WebPointerInput, ThePrimaryMouseButtonIsFingerZeroUnlessAFingerIsDown) {
    PointerInput input;
    input.Mouse(0, PointerAction::Move, {1, 2});  // hovering
    input.Mouse(2, PointerAction::Down, {1, 2});  // other buttons do not press
    input.Mouse(2, PointerAction::Up, {1, 2});
    input.Mouse(0, PointerAction::Down, {3, 4});
    input.Mouse(0, PointerAction::Up, {3, 4});
    EXPECT_EQ(Journal(input), (Strings{"0:move", "0:down", "0:up"}));
    EXPECT_EQ(input.pending()[1].kind, PointerKind::Mouse);
    // A mouse press is not counted as a held touch.
    EXPECT_EQ(input.heldTouchCount(), 0);

    input.Clear();
    input.Touch(42, PointerAction::Down, {5, 5});
    // With a finger down, the mouse's press and move are both dropped, so finger 0 never gets a
    // second press from another device.
    input.Mouse(0, PointerAction::Down, {6, 6});
    input.Mouse(0, PointerAction::Move, {7, 7});
    EXPECT_EQ(Journal(input), (Strings{"0:down"}));
    EXPECT_EQ(input.pending()[0].kind, PointerKind::Touch);
}

}  // namespace
