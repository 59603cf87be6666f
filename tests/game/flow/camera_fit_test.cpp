// The camera's fit to the screen: the road's far end just under the top band, the supply just
// above the bottom, everything across inside the sides; a layout with no room left keeps the
// authored camera instead of a broken one.
#include "game/flow/camera_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace game {
namespace {

using engine::Vec3;

constexpr float kFov = 55;
const Vec3 kRest{0, 15, -12.5f};
const engine::Quat kRotation = engine::Quat::Euler(50, 0, 0);

ViewFrame Frame() {
    return {.far = {0, 1.1f, 12.6f},
            .near = {0, 1.3f, -9.6f},
            .sides = {{3.4f, 1.3f, -6.7f}},
            .topBand = 426,
            .margin = 24};
}

// Where a camera at `at` shows `p`, in pixels from the top-left corner.
engine::Vec2 Shown(engine::World& world, Vec3 at, Vec3 p) {
    engine::GameObject& go = world.CreateObject("camera");
    go.transform().SetPosition(at);
    go.transform().SetRotation(kRotation);
    auto& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = kFov;
    const Vec3 s = camera.WorldToScreenPoint(p);
    world.DestroyImmediate(go);
    return {s.x, static_cast<float>(world.screen().height()) - s.y};
}

TEST(CameraFit, PutsTheRoadUnderTheTopBandAndEverythingAcrossInside) {
    struct Case {
        int width, height;
        engine::SafeInsets insets;
        bool widthBinds;  // too narrow for the full height: centred, sides at the margin
    };
    const Case cases[] = {
        {1080, 1920, {}, false},
        {1170, 2532, {0, 141, 0, 102}, false},  // the insets leave about 9:17.6
        {360, 840, {}, true},
        {1280, 720, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::World world;
        world.screen().SetSize(c.width, c.height);
        world.screen().SetSafeInsets(c.insets);
        const ViewFrame frame = Frame();
        const Vec3 at = FitCameraPosition(frame, world.screen(), kRotation, kFov, kRest);
        const float unit = engine::Canvas::ScaleFactor(world.screen());
        const float top = c.insets.top + (frame.topBand + frame.margin) * unit;
        const float bottom = c.height - c.insets.bottom - frame.margin * unit;
        const engine::Vec2 far = Shown(world, at, frame.far);
        const engine::Vec2 near = Shown(world, at, frame.near);
        const engine::Vec2 side = Shown(world, at, frame.sides[0]);
        EXPECT_GE(far.y, top - 1);
        EXPECT_LE(near.y, bottom + 1);
        EXPECT_LE(side.x, c.width - frame.margin * unit + 1);
        if (c.widthBinds) {
            EXPECT_NEAR(side.x, c.width - frame.margin * unit, 2) << "as wide as it may be";
            EXPECT_NEAR(far.y - top, bottom - near.y, 2)
                << "centred in the room: " << far.y << " " << near.y << " " << top << " " << bottom;
        } else {
            EXPECT_NEAR(far.y, top, 1) << "the far end right under the band";
            EXPECT_NEAR(near.y, bottom, 1) << "the supply right over the bottom";
        }
    }
}

TEST(CameraFit, NoRoomKeepsTheAuthoredCameraAndATinyScreenGetsAFiniteOne) {
    engine::World world;
    ViewFrame tooTall = Frame();
    tooTall.topBand = 1900;  // the band and its margins take the whole reference height
    EXPECT_EQ(FitCameraPosition(tooTall, world.screen(), kRotation, kFov, kRest), kRest);
    world.screen().SetSize(1, 1);
    const Vec3 at = FitCameraPosition(Frame(), world.screen(), kRotation, kFov, kRest);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

TEST(CameraFit, SafeInsetsStayInsideTheScreen) {
    engine::Screen screen;
    screen.SetSize(100, 200);
    screen.SetSafeInsets({-5, 150, 300, std::nanf("")});
    EXPECT_EQ(screen.safeInsets(), (engine::SafeInsets{0, 150, 99, 0}));
    screen.SetSize(100, 100);  // turned: the insets shrink with the screen
    EXPECT_EQ(screen.safeInsets(), (engine::SafeInsets{0, 99, 99, 0}));
}

}  // namespace
}  // namespace game
