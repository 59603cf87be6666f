/*
 * Paints hand-made render lists with RenderListPainter on an offscreen target and reads the pixels
 * back. A test opens a target of a given size, fills a list that starts from a known clear colour,
 * calls Paint and then probes single pixels or counts those that differ from a background. Probes
 * sit a few pixels to either side of an expected edge, so a shifted, unclipped or wrongly filled
 * shape changes at least one of them. The painter and its text cache live as long as the test,
 * which lets one test count how often labels are rendered.
 */
#include "app/sdl/render_list_painter.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "pixels.hpp"

namespace bb::sdl {
namespace {

using engine::Color;
using engine::RenderList;
using engine::TextAlign;
using engine::UiDrawItem;
using engine::UiShape;
using engine::Vec2;
using testing::CountDiffering;
using testing::Describe;
using testing::Near;

// The pixel below is this colour times 255 (0.2 gives 51, 0.4 gives 102, 0.6 gives 153), so the
// two must change together.
constexpr Color kClear{0.2f, 0.4f, 0.6f, 1};
constexpr SDL_Color kClearPixel{51, 102, 153, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};

class PainterTest : public testing::OffscreenTarget {
  protected:
    // The painter was built on the text cache, and both on the renderer, so they go in that order
    // and before the base class tears down.
    void TearDown() override {
        painter_.reset();
        text_.reset();
        OffscreenTarget::TearDown();
    }
    // A full-output viewport unless one is given.
    void Paint(const RenderList& list, std::optional<Viewport> viewport = std::nullopt) {
        // Built on the first paint, because the tests open their target first, and kept for later
        // paints: the label test needs the cache to outlast a frame.
        if (!painter_) {
            text_ = std::make_unique<TextCache>(renderer_, font_);
            painter_ = std::make_unique<RenderListPainter>(renderer_, *text_);
        }
        painter_->Draw(list, viewport ? *viewport : Viewport{0, 0, surface_->w, surface_->h});
        // SDL may queue drawing commands, and presenting flushes them, so the surface can be read
        // once this returns.
        SDL_RenderPresent(renderer_);
    }
    // Returns the item inside the list, so a test can go on to set its fill, corners or text.
    static UiDrawItem& Add(RenderList& list, UiShape shape, Vec2 position, Vec2 size, Color color) {
        UiDrawItem& item = list.AddUi();
        item.shape = shape;
        item.position = position;
        item.size = size;
        item.color = color;
        return item;
    }
    static RenderList Cleared() {
        RenderList list;
        list.clearColor = kClear;
        return list;
    }

    // Declared before the painter, so that without TearDown too it would be destroyed after it.
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<RenderListPainter> painter_;
};

TEST_F(PainterTest, DrawsIntoTheLetterboxedViewportOnly) {
    Open(300, 400);
    // The 75 columns left over are split in two, 37.5 rounded down to 37, so the viewport covers x
    // from 37 up to 262 and the bars lie on both sides.
    const Viewport viewport = FitViewport(300, 400);  // 225 x 400 at x = 37
    RenderList list = Cleared();
    Add(list, UiShape::Rect, {10, 10}, {50, 50}, {1, 0, 0, 1});
    Add(list, UiShape::Rect, {200, 100}, {100, 20}, {1, 0, 0, 1});  // runs past the right edge
    Paint(list, viewport);

    EXPECT_TRUE(Near(At(20, 200), kLetterboxColor)) << Describe(At(20, 200));
    EXPECT_TRUE(Near(At(280, 200), kLetterboxColor)) << Describe(At(280, 200));
    EXPECT_TRUE(Near(At(42, 200), kClearPixel)) << Describe(At(42, 200));
    // The first rect covers output x from 47 to 97, so 72 is red and 42 is not. Without the offset
    // it would cover 10 to 60 and the probe at 42 would turn red.
    EXPECT_TRUE(Near(At(37 + 35, 35), kRed)) << "the rect is offset into the viewport";
    EXPECT_TRUE(Near(At(37 + 5, 35), kClearPixel));
    EXPECT_TRUE(Near(At(37 + 220, 110), kRed));
    EXPECT_TRUE(Near(At(37 + 230, 110), kLetterboxColor)) << "clipped at the viewport's edge";
}

TEST_F(PainterTest, FillAmountCutsImagesAndPlainPanelsFromTheRight) {
    Open(200, 100);
    RenderList list = Cleared();
    // A quarter of 100 leaves 25 columns, probed at 23 and 27; the half-filled bar below ends at
    // 50, probed at 48 and 52.
    Add(list, UiShape::Image, {0, 0}, {100, 20}, {1, 0, 0, 1}).fillAmount = 0.25f;
    UiDrawItem& bar = Add(list, UiShape::Rect, {0, 30}, {100, 20}, {1, 0, 0, 1});
    bar.fillAmount = 0.5f;
    bar.cornerRadius = 10;  // a rounded progress bar keeps its rounded left end
    Add(list, UiShape::Image, {0, 75}, {100, 20}, {1, 0, 0, 1}).fillAmount = 0;
    Paint(list);

    EXPECT_TRUE(Near(At(10, 10), kRed));
    EXPECT_TRUE(Near(At(23, 10), kRed));
    EXPECT_TRUE(Near(At(27, 10), kClearPixel)) << Describe(At(27, 10));
    EXPECT_TRUE(Near(At(48, 40), kRed));
    EXPECT_TRUE(Near(At(52, 40), kClearPixel));
    // The corner's circle has its centre at (10, 40) and a radius of 10; this pixel is about 12.7
    // away, so it stays clear.
    EXPECT_TRUE(Near(At(1, 31), kClearPixel)) << "rounded corner";
    EXPECT_EQ(CountDiffering(surface_, 0, 75, 100, 95, kClearPixel), 0) << "empty fill";
}

TEST_F(PainterTest, RoundedRectsLeaveTheirCornersOpen) {
    Open(120, 120);
    RenderList list = Cleared();
    Add(list, UiShape::Rect, {10, 10}, {100, 100}, {1, 0, 0, 1}).cornerRadius = 30;
    Paint(list);

    // The corner's centre is (40, 40), and (12, 12) lies about 39.6 from it, beyond the radius of
    // 30. The probes at 60 are midway along the edges, where the rounding must take nothing away.
    EXPECT_TRUE(Near(At(12, 12), kClearPixel)) << Describe(At(12, 12));
    EXPECT_TRUE(Near(At(107, 107), kClearPixel));
    EXPECT_TRUE(Near(At(60, 11), kRed));
    EXPECT_TRUE(Near(At(11, 60), kRed));
    EXPECT_TRUE(Near(At(60, 60), kRed));
}

TEST_F(PainterTest, TranslucentShapesBlendOnceEverywhere) {
    Open(200, 60);
    RenderList list = Cleared();
    Add(list, UiShape::Rect, {20, 20}, {160, 30}, {1, 1, 1, 0.5f}).cornerRadius = 15;  // a pill
    Paint(list);

    // Red, for example, is (255 + 51) / 2 = 153. Where two pieces of the shape overlapped, a
    // second blend would give 204, far outside the tolerance, and a gap would leave 51.
    const SDL_Color once{153, 178, 204, 255};  // half white over the clear colour
    int wrong = 0;
    for (int x = 22; x < 178; ++x)  // the middle row runs from cap tip to cap tip
        wrong += Near(At(x, 35), once) ? 0 : 1;
    // The straight part between the caps: a radius of 15 ends them at x = 35 and x = 165, where a
    // shape put together from pieces would show its seams.
    for (int y = 23; y < 47; ++y)
        for (int x = 35; x < 165; ++x)
            wrong += Near(At(x, y), once) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << "seams or gaps inside the shape";
}

TEST_F(PainterTest, TextSitsWhereItsAlignmentPutsItAndIsCentredVertically) {
    struct Case {
        TextAlign align;
        int third;  // 0 left, 1 middle, 2 right
    };
    Open(300, 80);
    for (const Case& c :
         {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 1}, Case{TextAlign::Right, 2}}) {
        // Each alignment is painted on the same target, so the list's clear colour has to wipe the
        // label before it, or the empty thirds would count old ink.
        RenderList list = Cleared();
        UiDrawItem& label = Add(list, UiShape::Text, {0, 0}, {300, 80}, {1, 1, 1, 1});
        label.text = "Wave";
        label.fontSize = 24;
        label.align = c.align;
        Paint(list);
        for (int third = 0; third < 3; ++third) {
            const int inked =
                CountDiffering(surface_, third * 100, 0, third * 100 + 100, 80, kClearPixel);
            if (third == c.third)
                EXPECT_GT(inked, 50) << "align " << static_cast<int>(c.align);
            else
                EXPECT_EQ(inked, 0) << "align " << static_cast<int>(c.align) << " third " << third;
        }
        // Equal margins of 15 rows at top and bottom stay empty, which a label set against either
        // edge of its box would break.
        EXPECT_EQ(CountDiffering(surface_, 0, 0, 300, 15, kClearPixel), 0) << "top margin";
        EXPECT_EQ(CountDiffering(surface_, 0, 65, 300, 80, kClearPixel), 0) << "bottom margin";
    }
}

TEST_F(PainterTest, TextTakesItsColourAndShrinksToFitItsBox) {
    Open(200, 60);
    RenderList list = Cleared();
    UiDrawItem& label = Add(list, UiShape::Text, {50, 0}, {100, 60}, {0, 1, 0, 1});
    label.text = "A rather long label";
    label.fontSize = 40;
    Paint(list);

    EXPECT_EQ(CountDiffering(surface_, 0, 0, 50, 60, kClearPixel), 0);
    EXPECT_EQ(CountDiffering(surface_, 150, 0, 200, 60, kClearPixel), 0);
    bool sawGreen = false;
    // Both loops stop at the first hit, because the next pixel would overwrite sawGreen. The wide
    // tolerance of 40 accepts glyph pixels that are partly blended with the background.
    for (int x = 50; x < 150 && !sawGreen; ++x)
        for (int y = 0; y < 60 && !sawGreen; ++y)
            sawGreen = Near(At(x, y), kGreen, 40);
    EXPECT_TRUE(sawGreen);
}

TEST_F(PainterTest, SteadyFramesReuseRenderedLabels) {
    Open(200, 60);
    RenderList list = Cleared();
    UiDrawItem& label = Add(list, UiShape::Text, {0, 0}, {200, 60}, {1, 1, 1, 1});
    label.text = "120";
    label.fontSize = 30;
    Paint(list);
    // The count after the first paint is the baseline, so the test does not depend on how many
    // renders one label takes.
    const auto rendered = text_->renders();

    Paint(list);
    list.ui[0].color = {1, 0.5f, 0, 0.5f};  // a fade or flash: the same glyphs, tinted
    Paint(list);
    EXPECT_EQ(text_->renders(), rendered);

    // New text has to be rendered, and exactly once; a stale cached label would leave the count
    // where it was.
    list.ui[0].text = "121";
    Paint(list);
    EXPECT_EQ(text_->renders(), rendered + 1);
}

TEST_F(PainterTest, LaterItemsCoverEarlierOnesAcrossShapesAndText) {
    Open(200, 60);
    RenderList list = Cleared();
    // Both orders are tried. A painter that drew all text after the shapes would fail this half,
    // and one that drew all shapes last would fail the half below.
    UiDrawItem& label = Add(list, UiShape::Text, {0, 0}, {200, 60}, {1, 1, 1, 1});
    label.text = "Hidden";
    label.fontSize = 30;
    Add(list, UiShape::Rect, {0, 0}, {200, 60}, {0, 1, 0, 1});
    Paint(list);
    EXPECT_EQ(CountDiffering(surface_, 2, 2, 198, 58, kGreen), 0);

    RenderList front = Cleared();
    Add(front, UiShape::Rect, {0, 0}, {200, 60}, {0, 1, 0, 1});
    UiDrawItem& shown = Add(front, UiShape::Text, {0, 0}, {200, 60}, {1, 1, 1, 1});
    shown.text = "Shown";
    shown.fontSize = 30;
    Paint(front);
    EXPECT_GT(CountDiffering(surface_, 0, 0, 200, 60, kGreen), 50);
}

TEST_F(PainterTest, WorldShapesAreShadedFilledAndSoftEdged) {
    Open(200, 100);
    RenderList list = Cleared();
    engine::WorldDrawItem& triangle = list.world.emplace_back();
    triangle.shape = engine::WorldShape::Mesh;
    triangle.color = {1, 0, 0, 1};
    // Shade scales the colour: 255 * 0.5 is 127.5, hence the 128 expected below.
    triangle.shade = 0.5f;
    triangle.pointCount = 3;
    triangle.points[0] = {10, 90};
    triangle.points[1] = {90, 10};  // counter-clockwise on screen: winding must not matter
    triangle.points[2] = {90, 90};
    engine::WorldDrawItem& sphere = list.world.emplace_back();
    sphere.shape = engine::WorldShape::Sphere;
    sphere.color = {0, 1, 0, 1};
    sphere.center = {150, 50};
    sphere.radius = 30;
    Paint(list);

    EXPECT_TRUE(Near(At(80, 80), {128, 0, 0, 255})) << Describe(At(80, 80));
    EXPECT_TRUE(Near(At(20, 20), kClearPixel));
    EXPECT_TRUE(Near(At(150, 50), kGreen));
    EXPECT_TRUE(Near(At(150, 25), kGreen));
    // The pixel is 24 off the centre both ways, about 33.9 in all, so it is outside the radius of
    // 30 but inside the box from 120 to 180.
    EXPECT_TRUE(Near(At(126, 26), kClearPixel)) << "outside the circle, inside its box";
    // The diagonal edge blends into the background instead of stepping: every column crossing
    // it has a pixel between the two colours.
    int blended = 0;
    // The edge runs along x + y = 100, so three pixels to either side of y = 100 - x are searched
    // in each column. The break counts a column once, which makes 76 the highest count; more than
    // 70 leaves room for a few columns where the edge falls between pixels.
    for (int x = 12; x < 88; ++x) {
        for (int y = 100 - x - 3; y <= 100 - x + 3; ++y) {
            const SDL_Color c = At(x, y);
            if (!Near(c, kClearPixel, 8) && !Near(c, {128, 0, 0, 255}, 8)) {
                ++blended;
                break;
            }
        }
    }
    EXPECT_GT(blended, 70);
}

}  // namespace
}  // namespace bb::sdl
