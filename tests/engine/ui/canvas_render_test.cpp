/*
 * Checks how the canvases of a world become a flat list of draw items. Each test builds a small
 * tree of boxes, lets AppendCanvases fill the render list and then looks at the order of the
 * items, at their values, or at what was left out. Sprite names serve as labels for the items, so
 * an order can be compared as a list of strings. The last test leaves drawing aside and checks the
 * component lookups by type.
 */
#include "engine/ui/canvas_render.hpp"

#include "engine/render/render_list.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderList;
using engine::UiShape;
using engine::Vec2;

class CanvasRenderTest : public test::UiTest {
  protected:
    engine::Image& Box(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
        return MakeBox(parent, name, at, size).AddComponent<engine::Image>();
    }
    // The sprite names of this frame's items, back to front.
    std::vector<std::string> Drawn() {
        // AppendCanvases adds to what the list holds, so without clearing, a second call in one
        // test would also return the earlier items.
        list.Clear();
        engine::AppendCanvases(world, list);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list.uiCount; ++i)
            names.push_back(list.ui[i].sprite);
        return names;
    }
    // A member, so that a test can call Drawn and then read the full items, not just their names.
    RenderList list;
};

TEST_F(CanvasRenderTest, DrawsCanvasesInSortOrderAndEachTreeParentsFirst) {
    // Made in the order 10, -1, 0, so that drawing in order of creation would fail.
    GameObject& top = MakeCanvas(10);
    GameObject& bottom = MakeCanvas(-1);
    GameObject& middle = MakeCanvas(0);
    Box(top, "", {}, {10, 10}).SetSprite("top");
    GameObject& panel = MakeBox(bottom, "panel", {}, {500, 500});
    panel.AddComponent<engine::Image>().SetSprite("panel");
    Box(panel, "", {}, {10, 10}).SetSprite("panel child");
    Box(bottom, "", {}, {10, 10}).SetSprite("after panel");
    Box(middle, "", {}, {10, 10}).SetSprite("middle");
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"panel", "panel child", "after panel", "middle", "top"}));

    // Moving the panel behind its sibling takes its child along: a tree stays together in the
    // list.
    panel.transform().SetAsLastSibling();
    middle.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"after panel", "panel", "panel child", "top"}));
}

TEST_F(CanvasRenderTest, ItemsAreInDrawSpaceWithGroupAlphaMultipliedIn) {
    // Half the size that the boxes are laid out for, so lengths come out halved: 400 x 300 becomes
    // 200 x 150.
    world.screen().SetSize(540, 960);
    GameObject& canvas = MakeCanvas();
    canvas.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    GameObject& panel = MakeBox(canvas, "panel", {100, 200}, {400, 300});
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& bar = panel.AddComponent<engine::Image>();
    bar.SetColor({1, 0, 0, 0.8f});
    bar.SetFillAmount(0.25f);
    bar.SetCornerRadius(20);
    auto& label = MakeBox(panel, "label", {}, {400, 100}).AddComponent<engine::Text>();
    label.SetText("LEVEL 3");
    label.SetFontSize(60);
    label.SetAlignment(engine::TextAlign::Left);

    Drawn();
    // Stops the test here if the count is wrong, since the lines below index both items.
    ASSERT_EQ(list.uiCount, 2u);
    const engine::UiDrawItem& b = list.ui[0];
    EXPECT_EQ(b.shape, UiShape::Rect) << "no sprite: a plain colour";
    // The box's top edge is at 200 + 300 = 500 from the bottom, 250 after halving, and is measured
    // from the top of the 960 high screen: 710.
    EXPECT_EQ(b.position, (Vec2{50, 960 - 250}));  // top-left corner, y down
    EXPECT_EQ(b.size, (Vec2{200, 150}));
    // Alpha is 0.8 * 0.5 * 0.5 = 0.2, from the image and the two groups above it.
    EXPECT_EQ(b.color, (Color{1, 0, 0, 0.2f}));
    // The fill is passed on as a fraction; the size above stays that of the whole bar.
    EXPECT_FLOAT_EQ(b.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(b.cornerRadius, 10);
    const engine::UiDrawItem& t = list.ui[1];
    EXPECT_EQ(t.shape, UiShape::Text);
    EXPECT_EQ(t.text, "LEVEL 3");
    EXPECT_FLOAT_EQ(t.fontSize, 30);
    EXPECT_EQ(t.align, engine::TextAlign::Left);
    EXPECT_FLOAT_EQ(t.color.a, 0.25f);
}

TEST_F(CanvasRenderTest, InvisibleElementsAreLeftOut) {
    GameObject& canvas = MakeCanvas();
    // The one visible box; each box after it is hidden in a different way.
    Box(canvas, "", {}, {10, 10}).SetSprite("shown");
    Box(canvas, "", {}, {10, 10}).SetColor(Color::Clear());
    Box(canvas, "", {}, {10, 10}).SetEnabled(false);
    Box(canvas, "faded", {}, {10, 10}).gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0);
    Box(canvas, "popped out", {}, {10, 10}).transform().SetLocalScale(0.0f);
    Box(canvas, "inactive", {}, {10, 10}).gameObject().SetActive(false);
    GameObject& nested = MakeBox(canvas, "nested", {}, {10, 10});
    nested.AddComponent<engine::Canvas>().SetEnabled(false);
    // Has a sprite and is enabled itself, so only the disabled canvas above can keep it out.
    Box(nested, "", {}, {10, 10}).SetSprite("in disabled nested canvas");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

// Components are looked up by kind bits for the engine's UI kinds and by type for the rest: a
// lookup finds exactly the type asked for, or one derived from it.
TEST_F(CanvasRenderTest, ComponentLookupsFindTheirOwnKindOnly) {
    GameObject& canvas = MakeCanvas();
    GameObject& label = MakeBox(canvas, "label", {}, {10, 10});
    auto& text = label.AddComponent<engine::Text>();
    // Asking for a base type finds the derived component, while the sibling type Image below must
    // not match.
    EXPECT_EQ(label.GetComponent<engine::Graphic>(), &text);
    EXPECT_EQ(label.GetComponent<engine::Behaviour>(), &text);
    EXPECT_EQ(label.GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(label.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(label.GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_NE(label.GetComponent<engine::RectLayout>(), nullptr);
    EXPECT_EQ(canvas.GetComponent<engine::Graphic>(), nullptr);
    EXPECT_NE(canvas.GetComponent<engine::Canvas>(), nullptr);
    // The cast turns both sides into the same base pointer, so that they can be compared.
    EXPECT_EQ(canvas.transform().GetComponent<engine::Behaviour>(),
              static_cast<engine::Behaviour*>(canvas.GetComponent<engine::Canvas>()));
}

}  // namespace
