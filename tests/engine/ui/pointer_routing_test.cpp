/*
 * Checks which element hears about a pointer and in what order. Tests queue presses, moves and
 * releases on the input system, and Tick delivers them; elements made by MakeTarget write each
 * event to the journal as name and event. The element in front takes the pointer, groups and
 * disabled parts change what counts as in front, and a hit goes up to the nearest handler.
 * IsPointerOverUi is checked beside the events, because an element can block a pointer without
 * being told of it.
 */
#include <algorithm>
#include <functional>

#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using test::Journal;

class PointerRoutingTest : public test::UiTest {};

TEST_F(PointerRoutingTest, FrontMostElementTakesTheTap) {
    GameObject& back = MakeCanvas(5, "back");  // made first, but a higher sort order is in front
    GameObject& front = MakeCanvas(0, "front");
    MakeTarget(front, "low", {0, 0}, {400, 400});
    MakeTarget(back, "first", {0, 0}, {400, 400});
    MakeTarget(back, "second", {100, 100}, {400, 400});  // a later sibling covers an earlier one

    // Inside all three targets: the canvas with order 5 beats the one with order 0, and within it
    // the later sibling wins.
    Tap({150, 150});
    EXPECT_EQ(journal,
              (Journal{"second.Enter", "second.Down", "second.Up", "second.Click", "second.Exit"}));
    journal.clear();
    // Left of and below the second target, so the first one is now in front.
    Tap({50, 50});
    EXPECT_EQ(journal,
              (Journal{"first.Enter", "first.Down", "first.Up", "first.Click", "first.Exit"}));
}

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    GameObject& canvas = MakeCanvas();
    MakeTarget(canvas, "a", {0, 0}, {100, 100});
    MakeTarget(canvas, "b", {200, 0}, {100, 100});

    input().PointerDown(0, {50, 50});
    Tick();
    input().PointerMove(0, {250, 50});
    Tick();
    // Released over b after a press on a: a still gets its Up, since it was pressed, but neither
    // gets a Click.
    input().PointerUp(0, {250, 50});
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}));

    journal.clear();
    input().PointerDown(0, {50, 50});
    Tick();
    input().PointerMove(0, {250, 50});
    Tick();
    // Back on the pressed element before the release, so the press still counts and ends in a
    // Click.
    input().PointerMove(0, {60, 50});
    Tick();
    input().PointerUp(0, {60, 50});
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Exit", "b.Enter", "b.Exit", "a.Enter",
                                "a.Up", "a.Click", "a.Exit"}));

    journal.clear();
    input().PointerDown(0, {50, 50});
    Tick();
    input().PointerCancel(0);
    Tick();
    // The pressed element gets its Up even on a cancel, so a handler that reacts to Down can rely
    // on it to reset.
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Up", "a.Exit"})) << "cancel never clicks";
}

TEST_F(PointerRoutingTest, FingersAreRoutedIndependently) {
    GameObject& canvas = MakeCanvas();
    MakeTarget(canvas, "a", {0, 0}, {100, 100});
    MakeTarget(canvas, "b", {200, 0}, {100, 100});

    input().PointerDown(0, {50, 50});
    Tick();
    // A whole tap by finger 1 while finger 0 is held on a; the press on a must come through it and
    // still end in a Click.
    Tap({250, 50}, 1);
    input().PointerUp(0, {50, 50});
    Tick();
    EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "b.Enter", "b.Down", "b.Up", "b.Click",
                                "b.Exit", "a.Up", "a.Click", "a.Exit"}));
}

TEST_F(PointerRoutingTest, BlockingElementsAnswerThePointerOverTest) {
    GameObject& canvas = MakeCanvas();
    MakeTarget(canvas, "panel", {0, 0}, {500, 500});
    GameObject& label = MakeBox(canvas, "label", {600, 0}, {300, 100});
    label.AddComponent<engine::Text>();  // labels let pointers through

    // One finger on the panel, one on the label, which does not block, and one on empty canvas.
    input().PointerDown(0, {100, 100});
    input().PointerDown(1, {700, 50});
    input().PointerDown(2, {800, 800});
    Tick();
    EXPECT_TRUE(ui().IsPointerOverUi(0)) << "readable in the frame the touch began";
    EXPECT_FALSE(ui().IsPointerOverUi(1));
    EXPECT_FALSE(ui().IsPointerOverUi(2));
    EXPECT_TRUE(ui().IsPointerOverUi()) << "the primary pointer is finger 0";
    input().PointerUp(0, {100, 100});
    Tick();
    EXPECT_TRUE(ui().IsPointerOverUi(0)) << "still answered in the frame the touch ended";
    // The answer for a lifted finger lasts through the frame of the release and is gone in the
    // next.
    Tick();
    EXPECT_FALSE(ui().IsPointerOverUi(0)) << "a finger without a touch is over nothing";

    // No press this time: a move alone is enough to be over the panel.
    input().PointerMove(0, {100, 100});  // a hovering mouse
    Tick();
    EXPECT_TRUE(ui().IsPointerOverUi());
}

// Parent and child canvas groups combine: both must block for a hit, both must be interactable
// for a click; a disabled group counts for nothing.
TEST_F(PointerRoutingTest, NestedCanvasGroupsCombine) {
    // The last two fields are what to expect: whether the pointer counts as over the UI, and
    // whether the button is clicked.
    struct Case {
        const char* name;
        bool parentInteractable, parentBlocks, parentEnabled;
        bool childInteractable, childBlocks;
        bool over, clicked;
    };
    // A locked group still blocks, so over stays true without a click; a group that lets pointers
    // through gives neither. In the last row both settings of the parent are off, but its group is
    // disabled, so only the child's count.
    const Case cases[] = {
        {"all open", true, true, true, true, true, true, true},
        {"parent locked", false, true, true, true, true, true, false},
        {"child locked", true, true, true, false, true, true, false},
        {"parent passes through", true, false, true, true, true, false, false},
        {"child passes through", true, true, true, true, false, false, false},
        {"locked parent disabled", false, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so no pointer state or element carries over from the case
        // before.
        engine::World w;
        w.screen().SetSize(1080, 1920);
        GameObject& canvas = w.CreateObject("canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& parentGroup = canvas.AddComponent<engine::CanvasGroup>();
        parentGroup.SetInteractable(c.parentInteractable);
        parentGroup.SetBlocksRaycasts(c.parentBlocks);
        parentGroup.SetEnabled(c.parentEnabled);
        GameObject& button = w.CreateObject("button", &canvas.transform());
        button.AddComponent<engine::Image>();
        Journal seen;
        button.AddComponent<test::PointerProbe>(seen, "button");
        auto& childGroup = button.AddComponent<engine::CanvasGroup>();
        childGroup.SetInteractable(c.childInteractable);
        childGroup.SetBlocksRaycasts(c.childBlocks);

        auto& in = w.Use<engine::InputSystem>();
        in.PointerDown(0, {10, 10});
        w.Tick(test::kFrame);
        // Asked while the finger is down, before the release is queued.
        EXPECT_EQ(w.Use<engine::UiSystem>().IsPointerOverUi(0), c.over);
        in.PointerUp(0, {10, 10});
        w.Tick(test::kFrame);
        // Looks only for the Click, because the other events may differ from case to case.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), "button.Click") != seen.end(), c.clicked);
    }
}

TEST_F(PointerRoutingTest, HiddenOrDisabledPartsAreIgnored) {
    struct Case {
        const char* name;
        // Applied to the top element once it lies over the other, just before the tap.
        std::function<void(GameObject& top)> change;
        bool topBlocks;  // the top element still blocks, though it is not told anything
    };
    // In the first three cases the top element is out of the way and the tap reaches the one under
    // it. In the last its image is still there to be hit, so the tap is stopped although the
    // handler hears nothing.
    const Case cases[] = {
        {"inactive object", [](GameObject& top) { top.SetActive(false); }, false},
        {"disabled image",
         [](GameObject& top) { top.GetComponent<engine::Image>()->SetEnabled(false); }, false},
        {"not a raycast target",
         [](GameObject& top) { top.GetComponent<engine::Image>()->SetRaycastTarget(false); },
         false},
        {"disabled handler",
         [](GameObject& top) { top.GetComponent<test::PointerProbe>()->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& canvas = MakeCanvas();
        MakeTarget(canvas, "under", {0, 0}, {100, 100});
        GameObject& top = MakeTarget(canvas, "top", {0, 0}, {100, 100});
        c.change(top);
        Tap({50, 50});
        const Journal reachedUnder{"under.Enter", "under.Down", "under.Up", "under.Click",
                                   "under.Exit"};
        EXPECT_EQ(journal, c.topBlocks ? Journal{} : reachedUnder);
        // Removes both elements, so that the next case's canvas is not stacked on this one.
        world.DestroyImmediate(canvas);
    }

    GameObject& canvas = MakeCanvas();
    MakeTarget(canvas, "in disabled canvas", {0, 0}, {100, 100});
    // Disabling the canvas takes its whole content out of hit testing, though the target itself
    // stays enabled.
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    journal.clear();
    input().PointerDown(0, {50, 50});
    Tick();
    EXPECT_FALSE(ui().IsPointerOverUi(0));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRoutingTest, HitsOnAChildGoToTheNearestHandlerAbove) {
    GameObject& canvas = MakeCanvas();
    GameObject& button = MakeTarget(canvas, "button", {0, 0}, {300, 100});
    GameObject& icon = MakeBox(button, "icon", {0, 0}, {100, 100});
    // Gives the icon something to hit but no handler, so its taps go up to the button.
    icon.AddComponent<engine::Image>();
    // A handler of its own inside the button: a tap at x 250 stops here, and the button hears
    // nothing of it.
    MakeTarget(button, "badge", {200, 0}, {100, 100});

    Tap({50, 50});
    Tap({250, 50});
    EXPECT_EQ(journal,
              (Journal{"button.Enter", "button.Down", "button.Up", "button.Click", "button.Exit",
                       "badge.Enter", "badge.Down", "badge.Up", "badge.Click", "badge.Exit"}));
}

// Closes its window on press: the next finger in the same frame must see the UI as it is now.
class HideOnPress : public engine::Behaviour, public engine::PointerHandler {
  public:
    // Takes effect at once, inside the event, and not at the end of the frame.
    void OnPointerDown(const engine::PointerEvent&) override { gameObject().SetActive(false); }
};
// Destroys its own object in the middle of an event, so the routing must not touch the element
// again afterwards.
class RemoveOnPress : public engine::Behaviour, public engine::PointerHandler {
  public:
    void OnPointerDown(const engine::PointerEvent&) override {
        // This component goes with its object, so nothing may use its members after this call.
        world().DestroyImmediate(gameObject());
    }
};

TEST_F(PointerRoutingTest, HandlersMayHideOrRemoveTheirElement) {
    GameObject& canvas = MakeCanvas();
    MakeTarget(canvas, "behind", {0, 0}, {100, 100});
    GameObject& hides = MakeBox(canvas, "hides", {0, 0}, {100, 100});
    hides.AddComponent<engine::Image>();
    hides.AddComponent<HideOnPress>();
    input().PointerDown(0, {50, 50});
    // Same spot and same frame: finger 0 hides the front element, so finger 1 must be tested
    // afresh and reach the one behind. The front element has no probe and leaves no notes.
    input().PointerDown(1, {50, 50});
    Tick();
    EXPECT_EQ(journal, (Journal{"behind.Enter", "behind.Down"}));
    input().PointerUp(0, {50, 50});
    input().PointerUp(1, {50, 50});
    Tick();

    GameObject& removes = MakeBox(canvas, "removes", {0, 0}, {100, 100});
    removes.AddComponent<engine::Image>();
    removes.AddComponent<RemoveOnPress>();
    // Added after RemoveOnPress, which gets the press first and removes the object, so the probe
    // notes the Enter but no Down.
    removes.AddComponent<test::PointerProbe>(journal, "removed");
    journal.clear();
    Tap({50, 50}, 2);
    EXPECT_EQ(journal, (Journal{"removed.Enter"})) << "nothing more once the press removed it";
}

}  // namespace
