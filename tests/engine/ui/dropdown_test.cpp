/*
 * Drives a drop-down by taps and by calls, and checks its value, its caption, the reported changes
 * and whether the list is open. A tap on the drop-down opens the list, and the next tap either
 * chooses an item or closes it. Item positions follow from the box: three items of 100 below its
 * bottom edge, or above its top edge if they don't fit. Targets placed behind the list show
 * through the journal whether a tap got past it.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/render/render_list.hpp"
#include "engine/ui/canvas_render.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Dropdown;
using engine::GameObject;
using engine::Vec2;

// A 400×100 drop-down with three options; its list items are 100 high.
class DropdownTest : public test::UiTest {
  protected:
    // The caption must stay the first child, because Caption finds it by index 0. The subscription
    // comes last, so changes records only what happens after the setup.
    Dropdown& Make(Vec2 at) {
        GameObject& go = MakeBox(canvas, "dropdown", at, {400, 100});
        go.AddComponent<engine::Image>();
        auto& dropdown = go.AddComponent<Dropdown>();
        auto& caption = MakeBox(go, "caption", {}, {400, 100}).AddComponent<engine::Text>();
        dropdown.SetCaption(&caption);
        dropdown.AddOptions({"Level 0", "Level 1", "Level 2"});
        dropdown.onValueChanged.Subscribe([this](int v) { changes.push_back(v); });
        return dropdown;
    }
    std::string Caption(Dropdown& d) {
        return d.gameObject()
            .transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    }

    GameObject& canvas = MakeCanvas();
    std::vector<int> changes;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndClosesTheList) {
    Dropdown& d = Make({300, 1000});
    EXPECT_EQ(Caption(d), "Level 0");
    Tap({500, 1050});
    ASSERT_TRUE(d.IsExpanded());

    // The list opens below the drop-down, first option on top, in front of everything.
    MakeTarget(canvas, "later sibling", {0, 0}, {1080, 1000});
    // The drop-down's bottom edge is at 1000, so the items cover 900..1000, 800..900 and 700..800;
    // 750 hits the third, option 2.
    Tap({500, 750});
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(Caption(d), "Level 2");
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_TRUE(journal.empty()) << "the choice did not reach what lies behind the list";

    Tap({500, 1050});
    Tap({500, 750});  // choosing the current value again is not a change
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownTest, TappingOutsideClosesWithoutAChoiceAndWithoutReachingBehind) {
    MakeTarget(canvas, "button", {0, 0}, {200, 200});
    Dropdown& d = Make({300, 1000});
    Tap({500, 1050});
    // Lands on the button, but with the list open this tap is used up by closing it.
    Tap({100, 100});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(journal.empty());
    Tap({100, 100});
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button.Click"), journal.end())
        << "closed: taps reach the button again";
}

TEST_F(DropdownTest, ListOpensAboveWhenThereIsNoRoomBelow) {
    // Only 50 units are left below, too few for a list of 300, so it starts at the top edge, 150,
    // and reaches up to 450.
    Dropdown& d = Make({300, 50});
    Tap({500, 100});
    Tap({500, 375});  // items from the top: 350..450, 250..350, 150..250
    EXPECT_EQ(d.value(), 0);
    Tap({500, 100});
    Tap({500, 200});
    EXPECT_EQ(d.value(), 2);
}

TEST_F(DropdownTest, OpenListIsDrawnLastAndGoesAwayWithTheDropdown) {
    Dropdown& d = Make({300, 1000});
    Tap({500, 1050});
    engine::RenderList list;
    engine::AppendCanvases(world, list);
    // The last item is drawn in front, so the label of the last option shows that the list lies
    // over everything else.
    EXPECT_EQ(list.ui[list.uiCount - 1].text, "Level 2");

    d.gameObject().SetActive(false);
    EXPECT_FALSE(d.IsExpanded());
    Tick();
    list.Clear();
    engine::AppendCanvases(world, list);
    EXPECT_EQ(list.uiCount, 0u);
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
    Dropdown& d = Make({300, 1000});
    // With three options the valid range is 0..2, so 7 becomes 2 and -3 becomes 0.
    d.SetValue(7);
    EXPECT_EQ(d.value(), 2);
    d.SetValue(-3);
    EXPECT_EQ(d.value(), 0);
    d.SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(d), "Level 1");
    d.ClearOptions();
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(Caption(d), "");
    // Only the two SetValue calls are reported; the silent set to 1 and the fall back to 0 on
    // clearing are not.
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    d.SetInteractable(false);
    Tap({500, 1050});
    EXPECT_FALSE(d.IsExpanded());
}

}  // namespace
