/*
 * Checks where RectLayout elements land on the screen. The tests build small trees, read
 * screenRect() and compare it with pixel values worked out by hand. Nothing here ticks the world,
 * so the rectangles have to follow screen size, scale and anchored position at the moment they are
 * read. Sizes and positions go in as reference units and come out as pixels, with y growing
 * upwards from the bottom edge.
 */
#include "engine/ui/rect_layout.hpp"

#include "ui_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectLayout;
using engine::Vec2;

class RectLayoutTest : public test::UiTest {
  protected:
    // With equal anchors `size` is the element's own size; with separate anchors it is added to
    // the span between them.
    RectLayout& Element(GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
                        Vec2 at) {
        auto& layout =
            world.CreateObject("element", &parent.transform()).AddComponent<RectLayout>();
        layout.anchorMin = anchorMin;
        layout.anchorMax = anchorMax;
        layout.pivot = pivot;
        layout.sizeDelta = size;
        layout.SetAnchoredPosition(at);
        return layout;
    }
};

// Compares edge by edge, so a failure names the coordinate that is off.
void ExpectRect(const Rect& actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x);
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y);
    EXPECT_FLOAT_EQ(actual.max.x, expected.max.x);
    EXPECT_FLOAT_EQ(actual.max.y, expected.max.y);
}

// The 1080×1920 reference always fits inside the screen; a wider or taller screen gives the extra
// room to that side, and pinned corners follow the real edges.
TEST_F(RectLayoutTest, ReferenceLayoutScalesToFitTheScreen) {
    struct Case {
        int width, height;
        Rect topRight, centre;
    };
    // The scale is the smaller of width/1080 and height/1920. At 540x960 it is 0.5, so the pinned
    // right edge is (1080 - 20) * 0.5 = 530; at 1440x1920 it stays 1 and that edge is 1440 - 20 =
    // 1420.
    const Case cases[] = {
        {1080, 1920, {{860, 1800}, {1060, 1900}}, {{490, 910}, {590, 1010}}},
        {540, 960, {{430, 900}, {530, 950}}, {{245, 455}, {295, 505}}},
        {1440, 1920, {{1220, 1800}, {1420, 1900}}, {{670, 910}, {770, 1010}}},
        {1080, 2400, {{860, 2280}, {1060, 2380}}, {{490, 1150}, {590, 1250}}},
    };
    GameObject& canvas = MakeCanvas();
    RectLayout& topRight = Element(canvas, {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -20});
    RectLayout& centre = Element(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        world.screen().SetSize(c.width, c.height);
        ExpectRect(topRight.screenRect(), c.topRight);
        ExpectRect(centre.screenRect(), c.centre);
    }
}

TEST_F(RectLayoutTest, StretchedChildrenKeepTheirMarginsInsideTheParent) {
    world.screen().SetSize(540, 960);
    GameObject& canvas = MakeCanvas();
    RectLayout& panel = Element(canvas, {0, 0}, {0, 0}, {0, 0}, {600, 400}, {100, 200});
    // The anchors span the whole 600x400 panel, and the size of -40 leaves 560x360 centred in it.
    RectLayout& inner = Element(panel.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {});
    ExpectRect(inner.screenRect(), {{60, 110}, {340, 290}});  // (120..680, 220..580) at half size
}

TEST_F(RectLayoutTest, TransformScaleGrowsAnElementAboutItsPivotWithItsChildren) {
    GameObject& canvas = MakeCanvas();
    RectLayout& button = Element(canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}, {500, 500});
    RectLayout& icon = Element(button.gameObject(), {0, 0}, {0, 0}, {0, 0}, {20, 20}, {0, 0});
    button.transform().SetLocalScale(1.25f);
    // 200x100 becomes 250x125 around (500, 500). The icon sits on the button's lower left corner
    // and grows with it from 20 to 25.
    ExpectRect(button.screenRect(), {{375, 437.5f}, {625, 562.5f}});
    ExpectRect(icon.screenRect(), {{375, 437.5f}, {400, 462.5f}});

    button.transform().SetLocalScale(0.0f);
    EXPECT_TRUE(button.screenRect().IsEmpty());
    EXPECT_FALSE(button.screenRect().Contains({500, 500})) << "a popped-out button cannot be hit";
}

TEST_F(RectLayoutTest, AnchoredPositionForMovesThePivotOntoAScreenPoint) {
    world.screen().SetSize(540, 960);
    GameObject& canvas = MakeCanvas();
    RectLayout& holder = Element(canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {300, 300}, {50, 80});
    holder.transform().SetLocalScale(2.0f);
    RectLayout& icon = Element(holder.gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {});
    RectLayout& counter = Element(canvas, {1, 1}, {1, 1}, {1, 1}, {120, 60}, {-10, -10});

    Rect target = counter.screenRect();
    Vec2 centre = (target.min + target.max) * 0.5f;
    // In pixels the counter's centre is (505, 940) and the holder's top right corner (595, 340).
    // Canvas scale 0.5 times holder scale 2 is 1, so the icon needs an anchored position of (-90,
    // 600).
    icon.SetAnchoredPosition(icon.AnchoredPositionFor(centre));
    // The icon's pivot is its middle, so the centre of its rectangle is the point that has to
    // arrive.
    Rect moved = icon.screenRect();
    EXPECT_NEAR((moved.min.x + moved.max.x) * 0.5f, centre.x, 1e-3f);
    EXPECT_NEAR((moved.min.y + moved.max.y) * 0.5f, centre.y, 1e-3f);
}

TEST_F(RectLayoutTest, ElementsOutsideACanvasHaveNoScreenRect) {
    auto& loose = world.CreateObject("loose").AddComponent<RectLayout>();
    EXPECT_TRUE(loose.screenRect().IsEmpty());
}

}  // namespace
