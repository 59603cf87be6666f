// The screenshot mode end to end: a small world with a camera, a box and a canvas is run
// offscreen on the fixed clock, saved as a PNG and read back.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/sdl/sdl_window.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/text.hpp"
#include "pixels.hpp"

namespace bb::sdl {
namespace {

using engine::Color;
using engine::Vec2;
using testing::CountDiffering;
using testing::Describe;
using testing::Near;
using testing::PixelAt;
using testing::ToPixel;

constexpr Color kSky{0.1f, 0.15f, 0.2f, 1};
constexpr Color kBox{1.0f, 0.6f, 0.1f, 1};
constexpr Color kPanel{0.2f, 0.8f, 0.3f, 1};

class SdlScreenshotTest : public ::testing::Test {
  protected:
    SdlScreenshotTest() {
        auto& camera = world.CreateObject("camera").AddComponent<engine::Camera>();
        camera.backgroundColor = kSky;  // at the origin, looking along +z
        auto& box = world.CreateObject("box");
        box.transform().SetPosition({0, 0, 10});
        box.AddComponent<engine::MeshRenderer>(engine::WorldShape::Box, engine::Vec3{2, 2, 2},
                                               kBox);

        // On a 960-pixel-high screen a reference unit is half a pixel.
        auto& canvas = world.CreateObject("canvas");
        canvas.AddComponent<engine::Canvas>();
        Place(canvas, "panel", {100, 1500}, {300, 200})
            .AddComponent<engine::Image>()
            .SetColor(kPanel);
        auto& label = Place(canvas, "label", {500, 1500}, {500, 200}).AddComponent<engine::Text>();
        label.SetText("Score 120");
        label.SetColor(Color::White());
        label.SetFontSize(60);
    }
    ~SdlScreenshotTest() override { std::filesystem::remove(path); }

    engine::GameObject& Place(engine::GameObject& parent, const char* name, Vec2 bottomLeft,
                              Vec2 size) {
        engine::GameObject& go = world.CreateObject(name, &parent.transform());
        auto& layout = go.AddComponent<engine::RectLayout>();
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.sizeDelta = size;
        layout.SetAnchoredPosition(bottomLeft);
        return go;
    }

    engine::World world;
    std::string path = (std::filesystem::temp_directory_path() /
                        ("bb_screenshot_" + std::to_string(getpid()) + ".png"))
                           .string();
};

TEST_F(SdlScreenshotTest, RendersTheWorldAndTheCanvasIntoThePng) {
    WindowOptions options;
    options.width = 600;  // wider than 9:16: the game takes the whole window all the same
    options.height = 960;
    options.screenshotPath = path;
    options.frames = 3;
    int frames = 0;
    ASSERT_EQ(RunWindow(world, options, [&] { ++frames; }), 0);

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(world.time().frameCount(), 3);
    EXPECT_NEAR(world.time().time(), 3.0 / 60.0, 1e-6) << "the fixed clock, not the wall clock";
    EXPECT_EQ(world.screen().width(), 600);
    EXPECT_EQ(world.screen().height(), 960);

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 600);
    EXPECT_EQ(png->h, 960);
    const int left = 0;  // no bars: the screen's left edge is the image's
    EXPECT_TRUE(Near(PixelAt(png, 10, 480), ToPixel(kSky))) << "no bar at the side";
    EXPECT_TRUE(Near(PixelAt(png, left + 5, 900), ToPixel(kSky)));
    // The box faces the camera square on: its front face fills the middle of the screen.
    const SDL_Color front = ToPixel(engine::LitColor(engine::WorldView{}, kBox, {0, 0, -1}));
    EXPECT_TRUE(Near(PixelAt(png, 300, 480), front)) << Describe(PixelAt(png, 300, 480));
    // Panel: reference (100..400, 1500..1700) is pixels x 50..200, y 110..210 from the top.
    EXPECT_TRUE(Near(PixelAt(png, left + 125, 160), ToPixel(kPanel)))
        << Describe(PixelAt(png, left + 125, 160));
    EXPECT_TRUE(Near(PixelAt(png, left + 40, 160), ToPixel(kSky)));
    // Label: pixels x 250..500, y 110..210; its text is drawn inside and nowhere else nearby.
    const SDL_Color sky = ToPixel(kSky);
    EXPECT_GT(CountDiffering(png, left + 250, 110, left + 500, 210, sky), 200);
    EXPECT_EQ(CountDiffering(png, left + 250, 60, left + 500, 105, sky), 0);
    EXPECT_EQ(CountDiffering(png, left + 250, 215, left + 500, 260, sky), 0);
    SDL_FreeSurface(png);
}

TEST_F(SdlScreenshotTest, AQuitRequestEndsTheRunAndTheFrameIsStillSaved) {
    WindowOptions options;
    options.screenshotPath = path;
    options.frames = 100;
    ASSERT_EQ(RunWindow(world, options,
                        [&] {
                            if (world.time().frameCount() == 2)
                                world.application().Quit();
                        }),
              0);
    EXPECT_EQ(world.time().frameCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SdlScreenshotTest, AnUnwritableScreenshotPathFails) {
    WindowOptions options;
    options.screenshotPath = "/nonexistent-folder/shot.png";
    options.frames = 1;
    EXPECT_EQ(RunWindow(world, options), 1);
}

}  // namespace
}  // namespace bb::sdl
