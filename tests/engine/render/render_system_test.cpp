#include "engine/render/render_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/world_painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"
#include "support/recorder.hpp"

using engine::Color;
using engine::MeshRenderer;
using engine::Quat;
using engine::Vec3;
using engine::WorldShape;

namespace {

class RenderSystemTest : public testing::Test {
  protected:
    RenderSystemTest() {
        world.screen().SetSize(800, 600);
        cameraObject.AddComponent<engine::Camera>();  // at the origin, looking along +z
    }

    MeshRenderer& Add(WorldShape shape, Vec3 position, Color color, Vec3 size = {1, 1, 1}) {
        auto& go = world.CreateObject("r");
        go.transform().SetPosition(position);
        return go.AddComponent<MeshRenderer>(shape, size, color);
    }

    const engine::RenderList& Frame() {
        world.Tick(test::kFrame);
        return world.Use<engine::RenderSystem>().list();
    }

    std::vector<float> Reds() {
        std::vector<float> reds;
        for (const auto& item : Frame().world)
            reds.push_back(item.color.r);
        return reds;
    }

    engine::World world;
    engine::GameObject& cameraObject = world.CreateObject("camera");
    engine::Camera& camera() { return *cameraObject.GetComponent<engine::Camera>(); }
};

TEST_F(RenderSystemTest, DrawsFarToNearAndEqualDepthsInJoiningOrder) {
    Add(WorldShape::Sphere, {0, 0, 5}, {0.1f, 0, 0});
    Add(WorldShape::Quad, {1, 0, 20}, {0.2f, 0, 0});
    Add(WorldShape::Sphere, {0, 1, 10}, {0.3f, 0, 0});
    Add(WorldShape::Quad, {-1, 0, 20}, {0.4f, 0, 0});
    EXPECT_EQ(Reds(), (std::vector<float>{0.2f, 0.4f, 0.3f, 0.1f}));

    // Moving the camera past some of them reorders what is left.
    cameraObject.transform().SetPosition({0, 0, 15});
    EXPECT_EQ(Reds(), (std::vector<float>{0.2f, 0.4f}));
}

TEST_F(RenderSystemTest, CullsWhatTheCameraCannotSee) {
    Add(WorldShape::Sphere, {0, 0, -5}, {0.1f, 0, 0});  // behind
    // Just below the eye, reaching from behind the camera to well in front of it.
    Add(WorldShape::Box, {0, -0.6f, 0.5f}, {0.2f, 0, 0}, {1, 1, 3});
    Add(WorldShape::Quad, {0, -0.6f, 0.5f}, {0.3f, 0, 0}, {1, 3, 1})
        .transform()
        .SetRotation(Quat::Euler(90, 0, 0));
    Add(WorldShape::Sphere, {0, 0, 2000}, {0.4f, 0, 0}, {50, 1, 1});  // beyond the far plane
    Add(WorldShape::Quad, {100, 0, 5}, {0.5f, 0, 0});                 // off to the side
    Add(WorldShape::Sphere, {0, 0, 6}, {0.6f, 0, 0});                 // in view
    EXPECT_EQ(Reds(), (std::vector<float>{0.6f}));
}

TEST_F(RenderSystemTest, ARunThatDrawsNothingLeavesTheListEmptyUntilBuildingIsBack) {
    Add(WorldShape::Sphere, {0, 0, 6}, {0.6f, 0, 0});
    auto& canvas = world.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& image = world.CreateObject("image", &canvas.transform());
    image.AddComponent<engine::RectLayout>().sizeDelta = {100, 100};
    image.AddComponent<engine::Image>().SetSprite("panel");
    ASSERT_EQ(Reds().size(), 1u);
    ASSERT_EQ(world.Use<engine::RenderSystem>().list().uiCount, 1u);

    world.Use<engine::RenderSystem>().SetBuildsList(false);
    const auto& off = Frame();
    EXPECT_TRUE(off.world.empty());
    EXPECT_EQ(off.uiCount, 0u);
    EXPECT_EQ(off.screenWidth, 800) << "the screen is still told";

    world.Use<engine::RenderSystem>().SetBuildsList(true);
    EXPECT_EQ(Reds(), (std::vector<float>{0.6f}));
    EXPECT_EQ(world.Use<engine::RenderSystem>().list().uiCount, 1u);
}

TEST_F(RenderSystemTest, ConvertsScreenSpaceToTopLeftDrawSpace) {
    Vec3 above{2, 3, 10};
    Add(WorldShape::Sphere, above, Color::White(), {2, 2, 2});
    const auto& list = Frame();
    ASSERT_EQ(list.world.size(), 1u);
    Vec3 screen = camera().WorldToScreenPoint(above);
    const auto& circle = list.world[0];
    EXPECT_FLOAT_EQ(circle.center.x, screen.x);
    EXPECT_FLOAT_EQ(circle.center.y, 600 - screen.y);
    EXPECT_LT(circle.center.y, 300) << "above the view centre is in the upper half";
    // Radius 1 at depth 10 with a 60° vertical field: 600 / 2 / (10 tan 30°) pixels.
    EXPECT_NEAR(circle.radius, 300 / (10 * std::tan(30 * engine::kDeg2Rad)), 0.5f);
    EXPECT_EQ(list.screenWidth, 800);
    EXPECT_EQ(list.screenHeight, 600);
}

TEST_F(RenderSystemTest, BoxShowsItsCameraFacingFacesWithDifferentShades) {
    // Looking down at a box from above and in front: its top and front faces show.
    cameraObject.transform().SetPosition({0, 6, -8});
    cameraObject.transform().SetRotation(Quat::Euler(35, 0, 0));
    Add(WorldShape::Box, {0, 0, 0}, {0.6f, 0.6f, 0.6f}, {2, 1, 2});
    const auto& items = Frame().world;
    ASSERT_EQ(items.size(), 2u);
    std::vector<float> shades{items[0].shade, items[1].shade};
    std::sort(shades.begin(), shades.end());
    EXPECT_FLOAT_EQ(shades[0], engine::WorldPainter::ShadeFor(-Vec3::Forward()));
    EXPECT_FLOAT_EQ(shades[1], engine::WorldPainter::ShadeFor(Vec3::Up()));
    EXPECT_LT(shades[0], shades[1]);
    for (const auto& face : items) {
        EXPECT_EQ(face.shape, WorldShape::Box);
        EXPECT_EQ(face.pointCount, 4);
        EXPECT_FLOAT_EQ(face.depth, items[0].depth);
    }
}

TEST_F(RenderSystemTest, MeshOutlineIsTheConvexHullOfItsPoints) {
    auto& r = Add(WorldShape::Mesh, {0, 0, 10}, Color::White());
    // A square with one point inside it: the inner point is not part of the outline.
    r.SetMesh({{-1, -1, 0}, {1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {-1, 1, 0}});
    const auto& items = Frame().world;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].pointCount, 4);
    Vec3 center = camera().WorldToScreenPoint({0, 0, 10});
    for (int i = 0; i < items[0].pointCount; ++i)
        EXPECT_GT(engine::Distance({items[0].points[i].x, items[0].points[i].y, 0},
                                   {center.x, 600 - center.y, 0}),
                  1.0f);
}

TEST_F(RenderSystemTest, DrawsOnlyActiveEnabledRenderersInTheirMaterialColour) {
    auto& a = Add(WorldShape::Sphere, {0, 0, 5}, {0.1f, 0, 0});
    auto& b = Add(WorldShape::Sphere, {0, 0, 6}, {0.2f, 0, 0});
    auto& c = Add(WorldShape::Sphere, {0, 0, 7}, {0.3f, 0, 0});
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    world.Destroy(c.gameObject());
    EXPECT_TRUE(Reds().empty());

    a.SetEnabled(true);
    a.material().SetColor("_MainColor", {0.7f, 0, 0});
    EXPECT_EQ(Reds(), (std::vector<float>{0.7f}));
    EXPECT_EQ(world.Use<engine::RenderSystem>().renderableCount(), 1u);
}

TEST_F(RenderSystemTest, ClearColourFollowsTheMainCamera) {
    camera().backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    Add(WorldShape::Sphere, {0, 0, 5}, Color::White());
    EXPECT_EQ(Frame().clearColor, camera().backgroundColor);

    camera().SetEnabled(false);
    const auto& list = Frame();
    EXPECT_TRUE(list.world.empty());
    EXPECT_EQ(list.clearColor, Color::Black());
}

TEST_F(RenderSystemTest, CanvasesJoinTheSameListEveryFrame) {
    Add(WorldShape::Sphere, {0, 0, 5}, Color::White());
    auto& canvas = world.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = world.CreateObject("panel", &canvas.transform());
    panel.AddComponent<engine::RectLayout>().sizeDelta = {200, 100};
    panel.AddComponent<engine::Image>().SetSprite("panel");
    for (int frame = 0; frame < 2; ++frame) {
        const auto& list = Frame();
        EXPECT_EQ(list.world.size(), 1u);
        ASSERT_EQ(list.uiCount, 1u);
        EXPECT_EQ(list.ui[0].sprite, "panel");
    }
}

}  // namespace
