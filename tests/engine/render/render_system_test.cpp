/*
 * Runs whole frames of a small world and checks the RenderList that RenderSystem builds from its
 * renderers, canvases and main camera. A test places objects, then calls Frame or Reds, both of
 * which tick the world once, so changes made beforehand show in the list they return. The list
 * belongs to the system and later ticks build it again. Sorting and grouping into runs are not
 * expected of it; what is checked is which instances it holds and their mesh, placement, colour,
 * flags and depth.
 */
#include "engine/render/render_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/mesh_renderer.hpp"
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
        // The projection test converts clip coordinates to pixels with this same 800 by 600.
        world.screen().SetSize(800, 600);
        cameraObject.AddComponent<engine::Camera>();  // at the origin, looking along +z
    }

    // Returns the renderer so that a test can go on to turn, scale, recolour or disable it. `size`
    // belongs to the shape and is separate from the transform's scale.
    MeshRenderer& Add(WorldShape shape, Vec3 position, Color color, Vec3 size = {1, 1, 1}) {
        auto& go = world.CreateObject("r");
        go.transform().SetPosition(position);
        return go.AddComponent<MeshRenderer>(shape, size, color);
    }

    // The reference is to the system's own list, so a later tick changes what it shows; copy what
    // must outlast the next frame.
    const engine::RenderList& Frame() {
        world.Tick(test::kFrame);
        return world.Use<engine::RenderSystem>().list();
    }

    // Ticks a frame of its own. To look at that same frame again, read list() from the system
    // instead of calling Frame.
    std::vector<float> Reds() {
        std::vector<float> reds;
        for (const auto& item : Frame().instances)
            reds.push_back(item.color.r);
        return reds;
    }

    engine::World world;
    // Initialised from `world`, so it must stay declared after it.
    engine::GameObject& cameraObject = world.CreateObject("camera");
    // Dereferences without a check: the camera object must keep its Camera component.
    engine::Camera& camera() { return *cameraObject.GetComponent<engine::Camera>(); }
};

TEST_F(RenderSystemTest, InstancesComeInJoiningOrderWithTheirDepth) {
    Add(WorldShape::Sphere, {0, 0, 5}, {0.1f, 0, 0});
    Add(WorldShape::Quad, {1, 0, 20}, {0.2f, 0, 0});
    Add(WorldShape::Sphere, {0, 1, 10}, {0.3f, 0, 0});
    EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f, 0.3f})) << "the renderer sorts, not the list";
    const auto& instances = world.Use<engine::RenderSystem>().list().instances;
    EXPECT_FLOAT_EQ(instances[0].depth, 5);
    // Depth is measured along the view direction, not as distance: the quad at x = 1, z = 20 gives
    // 20, where the distance would be about 20.02.
    EXPECT_FLOAT_EQ(instances[1].depth, 20);

    // Moving the camera past some of them leaves them out.
    cameraObject.transform().SetPosition({0, 0, 15});
    // From z = 15 the spheres at 5 and 10 are behind the camera, and the quad at 20 is 5 ahead.
    EXPECT_EQ(Reds(), (std::vector<float>{0.2f}));
}

TEST_F(RenderSystemTest, LeavesOutWhatLiesWhollyBeforeTheNearOrBeyondTheFarPlane) {
    Add(WorldShape::Sphere, {0, 0, -5}, {0.1f, 0, 0});  // behind
    // Just below the eye, reaching from behind the camera to well in front of it: the GPU clips.
    Add(WorldShape::Box, {0, -0.6f, 0.5f}, {0.2f, 0, 0}, {1, 1, 3});
    // Fifty across, it spans z from 1975 to 2025: its extent has to be counted, and even its
    // nearest point is too far.
    Add(WorldShape::Sphere, {0, 0, 2000}, {0.4f, 0, 0}, {50, 1, 1});  // beyond the far plane
    Add(WorldShape::Sphere, {0, 0, 6}, {0.6f, 0, 0});                 // in view
    Add(WorldShape::Sphere, {0, 0, 6}, {0.7f, 0, 0, 0});              // invisible
    EXPECT_EQ(Reds(), (std::vector<float>{0.2f, 0.6f}));
}

TEST_F(RenderSystemTest, ARunThatDrawsNothingLeavesTheListEmptyUntilBuildingIsBack) {
    Add(WorldShape::Sphere, {0, 0, 6}, {0.6f, 0, 0});
    auto& canvas = world.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& image = world.CreateObject("image", &canvas.transform());
    image.AddComponent<engine::RectLayout>().sizeDelta = {100, 100};
    image.AddComponent<engine::Image>().SetSprite("panel");
    // Both kinds of content must be present first, or the empty list further down would prove
    // nothing.
    ASSERT_EQ(Reds().size(), 1u);
    ASSERT_EQ(world.Use<engine::RenderSystem>().list().uiCount, 1u);

    // Switching off must also clear what the previous frame left, not just stop adding to it.
    world.Use<engine::RenderSystem>().SetBuildsList(false);
    const auto& off = Frame();
    EXPECT_TRUE(off.instances.empty());
    EXPECT_EQ(off.uiCount, 0u);
    EXPECT_EQ(off.screenWidth, 800) << "the screen is still told";

    world.Use<engine::RenderSystem>().SetBuildsList(true);
    EXPECT_EQ(Reds(), (std::vector<float>{0.6f}));
    EXPECT_EQ(world.Use<engine::RenderSystem>().list().uiCount, 1u);
}

TEST_F(RenderSystemTest, TheViewProjectionPutsPointsWhereWorldToScreenPointDoes) {
    // Whatever the renderer draws must land where picking and snapshots say it is.
    cameraObject.transform().SetPosition({1, 6, -8});
    cameraObject.transform().SetRotation(Quat::Euler(35, 10, 0));
    // Both projections go through the same check. Dividing by w is what lets one formula serve
    // them.
    for (bool orthographic : {false, true}) {
        camera().orthographic = orthographic;
        Add(WorldShape::Sphere, {0, 0, 0}, Color::White());
        const engine::RenderList& list = Frame();
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 3, 10}, Vec3{-4, 0.5f, 3}}) {
            float w = 0;
            const Vec3 clip = list.view.viewProjection.TransformPoint(p, w);
            const Vec3 screen = camera().WorldToScreenPoint(p);
            // Maps -1..1 to 0..800, so 0 lands at 400. Height works the same way with 600 and is
            // not flipped: clip y and screen y both grow upwards.
            EXPECT_NEAR((clip.x / w * 0.5f + 0.5f) * 800, screen.x, 0.01f) << orthographic;
            EXPECT_NEAR((clip.y / w * 0.5f + 0.5f) * 600, screen.y, 0.01f) << orthographic;
            const float depth = clip.z / w;
            EXPECT_GT(depth, -1) << "inside the clip volume";
            EXPECT_LT(depth, 1);
        }
    }
    EXPECT_EQ(Frame().screenWidth, 800);
}

TEST_F(RenderSystemTest, ShapesBecomeUnitMeshesScaledRotatedAndPlaced) {
    const Quat turn = Quat::Euler(0, 30, 0);
    Add(WorldShape::Box, {0, 0, 10}, {0.1f, 0, 0}, {2, 1, 3}).transform().SetRotation(turn);
    // A sphere stays round under uneven scaling: size 3 times the largest scale, 2, gives 6 on
    // every axis.
    Add(WorldShape::Sphere, {1, 0, 10}, {0.2f, 0, 0}, {3, 3, 3})
        .transform()
        .SetLocalScale({2, 1, 1});
    Add(WorldShape::Quad, {2, 0, 10}, {0.3f, 0, 0}, {4, 5, 1});
    Add(WorldShape::Box, {3, 0, 10}, {0.4f, 0, 0, 0.5f});
    const auto& items = Frame().instances;
    ASSERT_EQ(items.size(), 4u);
    using namespace engine::instance_flags;
    EXPECT_EQ(items[0].mesh, engine::MeshLibrary::kCube);
    // The cube mesh is one unit wide, so the box's size serves directly as its scale.
    EXPECT_EQ(items[0].scale, (Vec3{2, 1, 3}));
    EXPECT_EQ(items[0].rotation, turn);
    EXPECT_EQ(items[0].flags, kCastsShadow);
    EXPECT_EQ(items[1].mesh, engine::MeshLibrary::kSphere);
    EXPECT_EQ(items[1].scale, (Vec3{6, 6, 6})) << "the diameter at the largest scale";
    EXPECT_EQ(items[1].position, (Vec3{1, 0, 10}));
    EXPECT_EQ(items[2].mesh, engine::MeshLibrary::kQuad);
    EXPECT_EQ(items[2].scale, (Vec3{4, 5, 1}));
    EXPECT_EQ(items[2].flags, 0) << "flat shapes cast no shadow";
    // The shadow flag stays set on a translucent shape; FrameBatch is what keeps such instances
    // out of the shadow runs.
    EXPECT_EQ(items[3].flags, kCastsShadow | kTransparent) << "translucent colour";
}

TEST_F(RenderSystemTest, SmallAndFarShapesTakeCoarserVersionsOfTheirMesh) {
    Add(WorldShape::Sphere, {0, 0, 5}, {0.1f, 0, 0});    // about a sixth of the screen's height
    Add(WorldShape::Sphere, {0, 0, 200}, {0.2f, 0, 0});  // a dot
    // Forty times as large and forty times as far as the first sphere, so it covers about as much
    // of the screen and needs the full mesh too.
    Add(WorldShape::Sphere, {0, 0, 200}, {0.3f, 0, 0}, {40, 40, 40});  // far but large
    const auto& items = Frame().instances;
    ASSERT_EQ(items.size(), 3u);
    // This ticks another frame. Nothing has changed in between, so `items` still shows the same
    // values.
    const engine::MeshLibrary& library = *Frame().meshes;
    EXPECT_EQ(items[0].mesh, engine::MeshLibrary::kSphere);
    EXPECT_LT(library.Get(items[1].mesh).indices.size(),
              library.Get(engine::MeshLibrary::kSphere).indices.size());
    EXPECT_EQ(items[2].mesh, engine::MeshLibrary::kSphere);

    // Seen without perspective, the far one is as large on screen as the near one.
    camera().orthographic = true;
    camera().orthographicSize = 5;
    EXPECT_EQ(Frame().instances[1].mesh, engine::MeshLibrary::kSphere);
}

// A shape's parts are baked into one mesh, each placed, sized, turned and coloured within it;
// the renderer's colour tints the whole, and the same shape on two objects is one mesh.
TEST_F(RenderSystemTest, ACompoundShapeIsOneMeshOfItsPartsTintedByTheRenderer) {
    const engine::CompoundMesh tower{"tower",
                                     {{.mesh = engine::MeshLibrary::kCylinder,
                                       .offset = {0, 1, 0},
                                       .scale = {1, 2, 1},
                                       .rotation = {},
                                       .color = Color::White()},
                                      {.mesh = engine::MeshLibrary::kCone,
                                       .offset = {3, 0, 0},
                                       .scale = {0.5f, 1, 0.5f},
                                       .rotation = Quat::Euler(0, 0, -90),
                                       .color = {0.5f, 1, 1, 1}}}};
    MeshRenderer& a = Add(WorldShape::Box, {0, 0, 10}, {0.8f, 0.6f, 1, 1});
    // The compound takes the place of the box the renderer was created with.
    a.SetCompound(tower);
    a.transform().SetLocalScale({2, 2, 2});
    Add(WorldShape::Box, {5, 0, 10}, Color::White()).SetCompound(tower);
    const auto& list = Frame();
    ASSERT_EQ(list.instances.size(), 2u);
    EXPECT_EQ(list.instances[0].mesh, list.instances[1].mesh) << "one shape, one mesh";
    // The object's scale and the renderer's colour stay on the instance, while the parts' own
    // placement and colours are in the shared vertices. That is why two differently tinted and
    // scaled objects can use one mesh.
    EXPECT_EQ(list.instances[0].scale, (Vec3{2, 2, 2}));
    EXPECT_EQ(list.instances[0].color, (Color{0.8f, 0.6f, 1, 1}));
    EXPECT_NE(list.instances[0].flags & engine::instance_flags::kCastsShadow, 0);
    const engine::MeshData& mesh = list.meshes->Get(list.instances[0].mesh);
    const engine::MeshData& cylinder = list.meshes->Get(engine::MeshLibrary::kCylinder);
    const engine::MeshData& cone = list.meshes->Get(engine::MeshLibrary::kCone);
    // Parts are appended whole, in the order given: vertices are not merged between them, so the
    // cylinder's come first and the cone's follow.
    ASSERT_EQ(mesh.vertices.size(), cylinder.vertices.size() + cone.vertices.size());
    ASSERT_EQ(mesh.indices.size(), cylinder.indices.size() + cone.indices.size());
    // Start values lie beyond the reach of the shape, so the first vertex replaces them.
    float drumLow = 9, drumHigh = -9, tipX = -9;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::MeshVertex& v = mesh.vertices[i];
        if (i < cylinder.vertices.size()) {
            drumLow = std::min(drumLow, v.position.y);
            drumHigh = std::max(drumHigh, v.position.y);
            EXPECT_EQ(v.color, Color::White());
        } else {
            tipX = std::max(tipX, v.position.x);
            EXPECT_EQ(v.color, (Color{0.5f, 1, 1, 1}));
        }
        EXPECT_NEAR(v.normal.Length(), 1, 1e-4f);
    }
    // The unit cylinder runs from -0.5 to 0.5 in y; scaled by 2 that is -1 to 1, and the offset of
    // 1 lifts it to 0 to 2.
    EXPECT_FLOAT_EQ(drumLow, 0);
    EXPECT_FLOAT_EQ(drumHigh, 2);
    // Turned a quarter towards +x, the cone's tip (half its height up) points along it.
    EXPECT_NEAR(tipX, 3.5f, 1e-5f);
    EXPECT_EQ(mesh.vertices[0].normal, cylinder.vertices[0].normal)
        << "the drum's side stays square-on, stretched or not";
    // The cone's indices must be shifted by the number of vertices before it, or its triangles
    // would pick corners of the cylinder.
    EXPECT_EQ(mesh.indices[cylinder.indices.size()], cylinder.vertices.size() + cone.indices[0]);
}

TEST_F(RenderSystemTest, MeshPointsBecomeOneSharedFlatMesh) {
    // Four corners going round the square make two triangles, hence 4 vertices and 6 indices
    // below.
    const std::vector<Vec3> square{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    Add(WorldShape::Mesh, {0, 0, 10}, Color::White()).SetMesh(square);
    Add(WorldShape::Mesh, {1, 0, 10}, Color::White()).SetMesh(square);
    const auto& list = Frame();
    ASSERT_EQ(list.instances.size(), 2u);
    EXPECT_EQ(list.instances[0].mesh, list.instances[1].mesh) << "the same points, one mesh";
    // The points get a mesh of their own, not the built-in quad, although they also form a square.
    EXPECT_GT(list.instances[0].mesh, engine::MeshLibrary::kQuad);
    const engine::MeshData& mesh = list.meshes->Get(list.instances[0].mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
    EXPECT_TRUE(mesh.twoSided);
    EXPECT_EQ(mesh.vertices[0].normal, (Vec3{0, 0, 1}));
}

TEST_F(RenderSystemTest, DrawsOnlyActiveEnabledRenderersInTheirMaterialColour) {
    auto& a = Add(WorldShape::Sphere, {0, 0, 5}, {0.1f, 0, 0});
    auto& b = Add(WorldShape::Sphere, {0, 0, 6}, {0.2f, 0, 0});
    auto& c = Add(WorldShape::Sphere, {0, 0, 7}, {0.3f, 0, 0});
    // Three ways of leaving the list: the component disabled, its object inactive, its object
    // destroyed. After this `c` must not be used again.
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    world.Destroy(c.gameObject());
    EXPECT_TRUE(Reds().empty());

    a.SetEnabled(true);
    // The material's main colour wins over the 0.1 the renderer was created with.
    a.material().SetColor("_MainColor", {0.7f, 0, 0});
    EXPECT_EQ(Reds(), (std::vector<float>{0.7f}));
    // The inactive `b` is not counted either, although it still exists.
    EXPECT_EQ(world.Use<engine::RenderSystem>().renderableCount(), 1u);
}

TEST_F(RenderSystemTest, ClearColourFollowsTheMainCamera) {
    camera().backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    Add(WorldShape::Sphere, {0, 0, 5}, Color::White());
    EXPECT_EQ(Frame().clearColor, camera().backgroundColor);

    camera().SetEnabled(false);
    const auto& list = Frame();
    // With no enabled camera there is no view to build from: the sphere is left out and the clear
    // colour falls back to black instead of keeping the last camera's.
    EXPECT_TRUE(list.instances.empty());
    EXPECT_EQ(list.clearColor, Color::Black());
}

TEST_F(RenderSystemTest, CanvasesJoinTheSameListEveryFrame) {
    Add(WorldShape::Sphere, {0, 0, 5}, Color::White());
    auto& canvas = world.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = world.CreateObject("panel", &canvas.transform());
    panel.AddComponent<engine::RectLayout>().sizeDelta = {200, 100};
    panel.AddComponent<engine::Image>().SetSprite("panel");
    // The second frame shows that the list is rebuilt and not added to: both counts must still be
    // 1.
    for (int frame = 0; frame < 2; ++frame) {
        const auto& list = Frame();
        EXPECT_EQ(list.instances.size(), 1u);
        // The count tells how many entries of `ui` are current, so it is checked before the first
        // one is read.
        ASSERT_EQ(list.uiCount, 1u);
        EXPECT_EQ(list.ui[0].sprite, "panel");
    }
}

}  // namespace
