// The renderer drawing into a windowless GL ES 3.0 context (Mesa's software rasteriser), read
// back pixel by pixel: the interface's shapes and labels, and the world with depth, light and
// shadows. Multisampling is off so edges land on exact pixels.
#include "app/gl/gl_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "app/gl/font_file.hpp"
#include "app/sdl/egl_offscreen.hpp"
#include "app/sdl/font_locator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "game/scene/game_content.hpp"
#include "pixels.hpp"

namespace bb::gl {
namespace {

using engine::Color;
using engine::Quat;
using engine::RenderList;
using engine::TextAlign;
using engine::UiDrawItem;
using engine::UiShape;
using engine::Vec2;
using engine::Vec3;
using engine::WorldShape;
using sdl::Viewport;
using sdl::testing::Describe;
using sdl::testing::Near;
using sdl::testing::ToPixel;

constexpr Color kClear{0.2f, 0.4f, 0.6f, 1};
constexpr SDL_Color kClearPixel{51, 102, 153, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};

int Brightness(SDL_Color c) {
    return c.r + c.g + c.b;
}

class GlRendererTest : public ::testing::Test {
  protected:
    void Open(int width, int height) {
        std::string error;
        ASSERT_TRUE(target_.Open(width, height, 0, error)) << error;
        const std::string font = sdl::FindFont("").found;
        ASSERT_FALSE(font.empty()) << "the tests need a system font (fonts-dejavu-core)";
        ASSERT_TRUE(LoadFontFile(font, font_, error)) << error;
        renderer_ = std::make_unique<GlRenderer>(atlas_);
        ASSERT_TRUE(renderer_->Start(error)) << error;
    }
    // A full-output viewport unless one is given.
    void Paint(const RenderList& list, std::optional<Viewport> viewport = std::nullopt) {
        target_.Bind();
        renderer_->Draw(list,
                        viewport ? *viewport : Viewport{0, 0, target_.width(), target_.height()},
                        target_.width(), target_.height());
        target_.ReadRgba(pixels_);
    }
    SDL_Color At(int x, int y) const {
        const std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * target_.width() + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in [x0, x1) x [y0, y1) that differ from the background.
    int CountDiffering(int x0, int y0, int x1, int y1, SDL_Color background) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += Near(At(x, y), background, 24) ? 0 : 1;
        return count;
    }
    static UiDrawItem& Add(RenderList& list, UiShape shape, Vec2 position, Vec2 size, Color color) {
        UiDrawItem& item = list.AddUi();
        item.shape = shape;
        item.position = position;
        item.size = size;
        item.color = color;
        return item;
    }
    static UiDrawItem& AddText(RenderList& list, const char* text, Vec2 position, Vec2 size,
                               float fontSize, Color color = Color::White()) {
        UiDrawItem& label = Add(list, UiShape::Text, position, size, color);
        label.text = text;
        label.fontSize = fontSize;
        return label;
    }
    static RenderList Cleared() {
        RenderList list;
        list.clearColor = kClear;
        return list;
    }

    sdl::EglOffscreen target_;
    engine::FontFace font_;
    engine::GlyphAtlas atlas_{font_};
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

// The label font is read like a content file: a file that is missing or is no font is named.
TEST(FontFile, AFileThatIsMissingOrIsNoFontIsNamed) {
    engine::FontFace font;
    std::string error;
    const std::string missing = ::testing::TempDir() + "bb-no-such-font.ttf";
    EXPECT_FALSE(LoadFontFile(missing, font, error));
    EXPECT_EQ(error, missing + ": cannot be read");
    const std::string notFont = ::testing::TempDir() + "bb-not-a-font.ttf";
    std::ofstream(notFont) << "no font here";
    EXPECT_FALSE(LoadFontFile(notFont, font, error));
    EXPECT_EQ(error.rfind(notFont + ": ", 0), 0u) << error;
}

TEST_F(GlRendererTest, DrawsIntoTheLetterboxedViewportOnly) {
    Open(300, 400);
    const Viewport viewport{37, 0, 225, 400};
    RenderList list = Cleared();
    Add(list, UiShape::Rect, {10, 10}, {50, 50}, {1, 0, 0, 1});
    Add(list, UiShape::Rect, {200, 100}, {100, 20}, {1, 0, 0, 1});  // runs past the right edge
    Paint(list, viewport);

    const SDL_Color bar = ToPixel({kLetterbox[0], kLetterbox[1], kLetterbox[2], 1});
    EXPECT_TRUE(Near(At(20, 200), bar)) << Describe(At(20, 200));
    EXPECT_TRUE(Near(At(280, 200), bar)) << Describe(At(280, 200));
    EXPECT_TRUE(Near(At(42, 200), kClearPixel)) << Describe(At(42, 200));
    EXPECT_TRUE(Near(At(37 + 35, 35), kRed)) << "the rect is offset into the viewport";
    EXPECT_TRUE(Near(At(37 + 5, 35), kClearPixel));
    EXPECT_TRUE(Near(At(37 + 220, 110), kRed));
    EXPECT_TRUE(Near(At(37 + 230, 110), bar)) << "clipped at the viewport's edge";
}

TEST_F(GlRendererTest, FillAmountCutsImagesAndPlainPanelsFromTheRight) {
    Open(200, 100);
    RenderList list = Cleared();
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
    EXPECT_TRUE(Near(At(1, 31), kClearPixel)) << "rounded corner";
    EXPECT_EQ(CountDiffering(0, 75, 100, 95, kClearPixel), 0) << "empty fill";
}

TEST_F(GlRendererTest, RoundedRectsLeaveTheirCornersOpenAndBlendOnceEverywhere) {
    Open(220, 180);
    RenderList list = Cleared();
    Add(list, UiShape::Rect, {10, 10}, {100, 100}, {1, 0, 0, 1}).cornerRadius = 30;
    Add(list, UiShape::Rect, {20, 130}, {160, 30}, {1, 1, 1, 0.5f}).cornerRadius = 15;  // a pill
    Paint(list);

    EXPECT_TRUE(Near(At(12, 12), kClearPixel)) << Describe(At(12, 12));
    EXPECT_TRUE(Near(At(107, 107), kClearPixel));
    EXPECT_TRUE(Near(At(60, 11), kRed));
    EXPECT_TRUE(Near(At(11, 60), kRed));
    EXPECT_TRUE(Near(At(60, 60), kRed));
    const SDL_Color once{153, 178, 204, 255};  // half white over the clear colour
    int wrong = 0;
    for (int x = 22; x < 178; ++x)  // the middle row runs from cap tip to cap tip
        wrong += Near(At(x, 145), once) ? 0 : 1;
    for (int y = 133; y < 157; ++y)
        for (int x = 35; x < 165; ++x)
            wrong += Near(At(x, y), once) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << "seams or gaps inside the pill";
}

TEST_F(GlRendererTest, TextSitsWhereItsAlignmentPutsItAndIsCentredVertically) {
    struct Case {
        TextAlign align;
        int third;  // 0 left, 1 middle, 2 right
    };
    Open(300, 80);
    for (const Case& c :
         {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 1}, Case{TextAlign::Right, 2}}) {
        RenderList list = Cleared();
        AddText(list, "Wave", {0, 0}, {300, 80}, 24).align = c.align;
        Paint(list);
        for (int third = 0; third < 3; ++third) {
            const int inked = CountDiffering(third * 100, 0, third * 100 + 100, 80, kClearPixel);
            if (third == c.third)
                EXPECT_GT(inked, 50) << "align " << static_cast<int>(c.align);
            else
                EXPECT_EQ(inked, 0) << "align " << static_cast<int>(c.align) << " third " << third;
        }
        EXPECT_EQ(CountDiffering(0, 0, 300, 15, kClearPixel), 0) << "top margin";
        EXPECT_EQ(CountDiffering(0, 65, 300, 80, kClearPixel), 0) << "bottom margin";
    }
}

TEST_F(GlRendererTest, TextTakesItsColourAndShrinksToFitItsBox) {
    Open(200, 60);
    RenderList list = Cleared();
    AddText(list, "A rather long label", {50, 0}, {100, 60}, 40, {0, 1, 0, 1});
    Paint(list);

    EXPECT_EQ(CountDiffering(0, 0, 50, 60, kClearPixel), 0);
    EXPECT_EQ(CountDiffering(150, 0, 200, 60, kClearPixel), 0);
    bool sawGreen = false;
    for (int x = 50; x < 150 && !sawGreen; ++x)
        for (int y = 0; y < 60 && !sawGreen; ++y)
            sawGreen = Near(At(x, y), kGreen, 40);
    EXPECT_TRUE(sawGreen);
}

TEST_F(GlRendererTest, SteadyFramesReuseTheAtlasGlyphs) {
    Open(200, 60);
    RenderList list = Cleared();
    AddText(list, "120", {0, 0}, {200, 60}, 30);
    Paint(list);
    const std::size_t glyphs = atlas_.glyphCount();
    EXPECT_EQ(glyphs, 3u);

    Paint(list);
    list.ui[0].color = {1, 0.5f, 0, 0.5f};  // a fade or flash: the same glyphs, tinted
    list.ui[0].text = "210";
    Paint(list);
    EXPECT_EQ(atlas_.glyphCount(), glyphs);

    list.ui[0].text = "121!";
    Paint(list);
    EXPECT_EQ(atlas_.glyphCount(), glyphs + 1);
}

TEST_F(GlRendererTest, LaterItemsCoverEarlierOnesAcrossShapesAndText) {
    Open(200, 60);
    RenderList list = Cleared();
    AddText(list, "Hidden", {0, 0}, {200, 60}, 30);
    Add(list, UiShape::Rect, {0, 0}, {200, 60}, {0, 1, 0, 1});
    Paint(list);
    EXPECT_EQ(CountDiffering(2, 2, 198, 58, kGreen), 0);

    RenderList front = Cleared();
    Add(front, UiShape::Rect, {0, 0}, {200, 60}, {0, 1, 0, 1});
    AddText(front, "Shown", {0, 0}, {200, 60}, 30);
    Paint(front);
    EXPECT_GT(CountDiffering(0, 0, 200, 60, kGreen), 50);
}

// A GL error is logged once, naming the pass when the frame that sees it checks its passes
// (every frame does by default, the first one always), else as the frame's.
TEST_F(GlRendererTest, AGlErrorIsReportedOnceNamingWhatWasDrawn) {
    struct Case {
        int checkFrames;
        int firstBadFrame;
        bool everyFrame;  // the fault recurs, as a broken state would
        const char* report;
        int reportedBy;  // at the latest, in frames after the first bad one
    };
    constexpr int kSparse = 60;
    constexpr int kFrames = 2 * kSparse + 2;
    Open(20, 20);
    for (const Case& c :
         {Case{1, 5, false, "GL error 0x0500 while drawing the clear", 0},
          Case{kSparse, 0, false, "GL error 0x0500 while drawing the clear", 0},
          Case{kSparse, 5, false, "GL error 0x0500 while drawing a frame", kSparse + 1},
          Case{kSparse, 5, true, "GL error 0x0500 while drawing the clear", kSparse + 1}}) {
        SCOPED_TRACE(std::to_string(c.checkFrames) + ": " + c.report);
        std::string error;
        target_.Bind();
        renderer_ = std::make_unique<GlRenderer>(atlas_);
        renderer_->SetErrorCheckFrames(c.checkFrames);
        ASSERT_TRUE(renderer_->Start(error)) << error;
        engine::LogCapture log;
        int frameReported = -1;
        for (int frame = 0; frame < kFrames; ++frame) {
            target_.Bind();
            if (frame == c.firstBadFrame || (c.everyFrame && frame > c.firstBadFrame))
                glEnable(0xFFFF);  // no such capability: GL_INVALID_ENUM
            Paint(Cleared());
            if (frameReported < 0 && !log.Entries().empty())
                frameReported = frame;
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, c.report);
        EXPECT_LE(frameReported, c.firstBadFrame + c.reportedBy);
    }
}

TEST_F(GlRendererTest, TextAtThreeTimesTheSizeIsSharp) {
    // A label at 3x device pixels: the stems of "H" go from background to ink within a pixel or
    // two, as a label drawn small and stretched never would.
    Open(300, 150);
    RenderList list;
    list.clearColor = Color::Black();
    AddText(list, "HH", {0, 0}, {300, 150}, 3 * 32);
    Paint(list);
    int sharpEdges = 0;
    for (int y = 40; y < 110; y += 5) {
        for (int x = 1; x + 2 < 300; ++x) {
            const int jump = std::abs(Brightness(At(x + 2, y)) - Brightness(At(x, y)));
            if (jump > 3 * 200) {
                ++sharpEdges;
                x += 2;
            }
        }
    }
    EXPECT_GE(sharpEdges, 14 * 6) << "each row crosses the stems' edges";
}

// Worlds drawn through a real camera: the render system fills the list, the renderer draws it.
class GlWorldTest : public GlRendererTest {
  protected:
    GlWorldTest() { camera_.transform().SetPosition({0, 0, 0}); }
    void Open(int width, int height) {
        GlRendererTest::Open(width, height);
        world_.screen().SetSize(width, height);
    }
    engine::MeshRenderer& Add(WorldShape shape, Vec3 position, Vec3 size, Color color) {
        auto& go = world_.CreateObject("shape");
        go.transform().SetPosition(position);
        return go.AddComponent<engine::MeshRenderer>(shape, size, color);
    }
    void PaintWorld() {
        world_.Tick(1.0 / 60);
        Paint(world_.Use<engine::RenderSystem>().list());
    }
    // The pixel (top-left origin) where the camera shows a world point.
    SDL_Color AtWorld(Vec3 p) {
        const Vec3 s = camera().WorldToScreenPoint(p);
        return At(static_cast<int>(s.x), target_.height() - 1 - static_cast<int>(s.y));
    }
    engine::Camera& camera() { return *camera_.GetComponent<engine::Camera>(); }

    engine::World world_;
    engine::GameObject& camera_ = [this]() -> engine::GameObject& {
        auto& go = world_.CreateObject("camera");
        go.AddComponent<engine::Camera>().backgroundColor = kClear;
        return go;
    }();
};

TEST_F(GlWorldTest, TheNearerBoxHidesTheFartherWhateverTheDrawOrder) {
    Open(200, 200);
    for (bool nearFirst : {true, false}) {
        engine::World& w = world_;
        std::vector<engine::GameObject*> made;
        auto nearBox = [&] {
            made.push_back(&Add(WorldShape::Box, {0, 0, 8}, {1, 1, 1}, {1, 0, 0, 1}).gameObject());
        };
        auto farBox = [&] {
            made.push_back(
                &Add(WorldShape::Box, {0.5f, 0, 12}, {3, 3, 3}, {0, 1, 0, 1}).gameObject());
        };
        if (nearFirst) {
            nearBox();
            farBox();
        } else {
            farBox();
            nearBox();
        }
        PaintWorld();
        const SDL_Color centre = AtWorld({0, 0, 8});
        EXPECT_GT(centre.r, 100) << "near first: " << nearFirst << " " << Describe(centre);
        EXPECT_LT(centre.g, 40) << "near first: " << nearFirst;
        EXPECT_GT(AtWorld({1.4f, 0, 10.5f}).g, 100) << "the far box shows beside the near one";
        for (engine::GameObject* go : made)
            w.Destroy(*go);
    }
}

TEST_F(GlWorldTest, ALitBoxShowsItsFacesInDifferentShades) {
    Open(240, 240);
    // From above and in front, like the game's camera: the top and the front face show.
    camera_.transform().SetPosition({0, 6, -8});
    camera_.transform().SetRotation(Quat::Euler(35, 0, 0));
    Add(WorldShape::Box, {0, 0, 0}, {3, 2, 3}, {0.8f, 0.8f, 0.8f, 1})
        .transform()
        .SetRotation(Quat::Euler(0, 30, 0));
    PaintWorld();
    const SDL_Color top = AtWorld({0, 1, 0});
    const SDL_Color left = AtWorld({-1.2f, 0, -0.9f});
    const SDL_Color right = AtWorld({1.0f, 0, -1.2f});
    EXPECT_GT(Brightness(top), Brightness(left) + 30) << Describe(top) << Describe(left);
    EXPECT_NE(Brightness(left), Brightness(right)) << Describe(left) << Describe(right);
    EXPECT_TRUE(Near(
        top, ToPixel(engine::LitColor(engine::WorldView{}, {0.8f, 0.8f, 0.8f, 1}, {0, 1, 0})), 3))
        << "the top face lit as the light model says: " << Describe(top);
}

TEST_F(GlWorldTest, AToweringBoxDarkensTheGroundWhereItsShadowFalls) {
    Open(240, 240);
    // Straight down onto the ground: the light comes from behind the viewer's left.
    camera_.transform().SetPosition({0, 12, 0.5f});
    camera_.transform().SetRotation(Quat::Euler(90, 0, 0));
    Add(WorldShape::Quad, {0, 0, 0}, {20, 20, 1}, {0.6f, 0.8f, 0.4f, 1})
        .transform()
        .SetRotation(Quat::Euler(90, 0, 0));
    Add(WorldShape::Box, {0, 1, 0}, {1, 2, 1}, {0.9f, 0.3f, 0.3f, 1});
    PaintWorld();
    // The light travels (0.3, -1, 0.6): the shadow of the box's upper half lies beyond its foot.
    const SDL_Color shaded = AtWorld({0.3f, 0, 1.0f});
    const SDL_Color open = AtWorld({-2, 0, -2});
    EXPECT_LT(Brightness(shaded) + 60, Brightness(open)) << Describe(shaded) << Describe(open);
    EXPECT_TRUE(Near(AtWorld({-2, 0, 3}), open)) << "no shadow on the far side of the light";
}

TEST_F(GlWorldTest, TheInterfaceIsDrawnOverTheWorld) {
    Open(200, 200);
    Add(WorldShape::Box, {0, 0, 3}, {3, 3, 3}, {1, 0, 0, 1});  // fills the view, close up
    world_.Tick(1.0 / 60);
    RenderList list = world_.Use<engine::RenderSystem>().list();
    UiDrawItem& panel = list.AddUi();
    panel.shape = UiShape::Rect;
    panel.position = {50, 50};
    panel.size = {100, 100};
    panel.color = {0, 1, 0, 1};
    UiDrawItem& label = AddText(list, "OK", {0, 0}, {200, 40}, 30);
    label.color = Color::White();
    Paint(list);
    EXPECT_TRUE(Near(At(100, 100), kGreen)) << Describe(At(100, 100));
    EXPECT_GT(At(20, 100).r, 100) << "the box around the panel";
    EXPECT_GT(CountDiffering(0, 0, 200, 40, At(20, 100)), 30) << "the label over the box";
}

// The shipped tower, seen from the side: its parts stand where the content puts them, so it
// draws taller than wide, with a crown wider than its drum (a stack of boxes at the origin, or
// parts sized or placed wrong, would not).
TEST_F(GlWorldTest, TheShippedTowerStandsTallerThanWideWithACrownOverItsDrum) {
    Open(200, 200);
    camera_.transform().SetPosition({0, 0.3f, -6});
    const game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    Add(WorldShape::Box, {0, 0, 0}, {1, 1, 1}, Color::White())
        .SetCompound(content.combat.tower.mesh);
    PaintWorld();
    std::vector<int> widths;  // of the tower in each pixel row that shows it, top down
    for (int y = 0; y < 200; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 200; ++x)
            if (!Near(At(x, y), kClearPixel, 24)) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first >= 0)
            widths.push_back(last - first + 1);
    }
    ASSERT_FALSE(widths.empty()) << "nothing drawn";
    const int height = static_cast<int>(widths.size());
    const int widest = *std::max_element(widths.begin(), widths.end());
    EXPECT_GT(height, widest * 3 / 2) << "height " << height << ", width " << widest;
    const auto at = [&](float fromTop) {
        return widths[static_cast<std::size_t>(fromTop * height)];
    };
    // Top down: the pole and plate aside, the crown sits at about a third, the drum halfway down.
    int crown = 0;
    for (float f = 0.2f; f < 0.4f; f += 0.02f)
        crown = std::max(crown, at(f));
    EXPECT_GT(crown, at(0.6f) + 4) << "crown " << crown << ", drum " << at(0.6f);
}

}  // namespace
}  // namespace bb::gl
