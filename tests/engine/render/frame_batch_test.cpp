/*
 * Checks how FrameBatch::Build turns a RenderList into what gets drawn: runs, which are ranges of
 * one instance array, and vertices for the interface. A test fills `list` through Add, adjusts the
 * entries it cares about, calls Build and reads the result back. The red channel serves as an
 * instance's tag, so an expected list of reds tells both which instances a run holds and in what
 * order they are drawn.
 */
#include "engine/render/frame_batch.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_library.hpp"

namespace {

using engine::FrameBatch;
using engine::MeshInstance;
using engine::MeshLibrary;
using namespace engine::instance_flags;

class FrameBatchTest : public testing::Test {
  protected:
    // The list only points at the world's library. `world` is declared before `list`, so it is
    // destroyed after it.
    FrameBatchTest() { list.meshes = &world.Use<MeshLibrary>(); }
    // Alpha follows the flag, so an instance marked transparent also has a translucent colour.
    // Position, scale, rotation and pixelsPerUnit keep their defaults; tests that need others
    // change list.instances.back() right after the call.
    void Add(engine::MeshId mesh, float red, std::uint8_t flags, float depth = 10) {
        MeshInstance& i = list.instances.emplace_back();
        i.mesh = mesh;
        i.flags = flags;
        i.depth = depth;
        i.color = {red, 0, 0, (flags & kTransparent) ? 0.5f : 1.0f};
    }
    // The runs must come from the latest Build, since their ranges index the batch's instance
    // array as it stands now.
    std::vector<float> Reds(const std::vector<engine::InstanceRun>& runs) const {
        std::vector<float> reds;
        for (const auto& run : runs)
            for (std::uint32_t i = run.first; i < run.first + run.count; ++i)
                reds.push_back(batch.instances()[i].color[0]);
        return reds;
    }

    engine::World world;
    engine::RenderList list;
    FrameBatch batch;
};

TEST_F(FrameBatchTest, OpaqueInstancesGoInOneRunPerMeshWithTheShadowCastersFirst) {
    Add(MeshLibrary::kSphere, 0.1f, kCastsShadow);
    Add(MeshLibrary::kCube, 0.2f, 0);
    Add(MeshLibrary::kCube, 0.3f, kCastsShadow);
    Add(MeshLibrary::kSphere, 0.4f, kCastsShadow);
    Add(MeshLibrary::kCube, 0.5f, kCastsShadow);
    batch.Build(list);

    ASSERT_EQ(batch.opaqueRuns().size(), 2u);
    EXPECT_EQ(batch.opaqueRuns()[0].mesh, MeshLibrary::kCube);
    // The cubes come first although a sphere was added first. Within the cube run the casters 0.3
    // and 0.5 move ahead of 0.2, and otherwise the order of adding holds.
    EXPECT_EQ(Reds(batch.opaqueRuns()), (std::vector<float>{0.3f, 0.5f, 0.2f, 0.1f, 0.4f}));
    ASSERT_EQ(batch.shadowRuns().size(), 2u);
    // With casters at the front, a shadow run can be the leading part of its opaque run: the first
    // two of the three cubes, then both spheres.
    EXPECT_EQ(Reds(batch.shadowRuns()), (std::vector<float>{0.3f, 0.5f, 0.1f, 0.4f}));
    EXPECT_TRUE(batch.transparentRuns().empty());
}

// A shadow is a faint veil: its outline may be coarser than its caster's before that shows.
TEST_F(FrameBatchTest, SmallCastersShadowsTakeCoarserMeshesWithinTheirCastersRun) {
    for (float pixels : {1000.0f, 100.0f, 1000.0f}) {
        // Red encodes the size: 1000 pixels per unit gives 0.1 and 100 gives 0.01.
        Add(MeshLibrary::kSphere, pixels / 10000, kCastsShadow);
        list.instances.back().pixelsPerUnit = pixels;
    }
    batch.Build(list);
    ASSERT_EQ(batch.opaqueRuns().size(), 1u) << "the casters as they are";
    ASSERT_EQ(batch.shadowRuns().size(), 2u);
    EXPECT_EQ(batch.shadowRuns()[0].mesh, MeshLibrary::kSphere);
    // The two large casters are neighbours here although the small one was added between them;
    // otherwise they would need two runs.
    EXPECT_EQ(Reds({batch.shadowRuns()[0]}), (std::vector<float>{0.1f, 0.1f}));
    // The shadow's mesh is picked as if the caster had fewer pixels, scaled by the shadow's
    // opacity.
    const engine::MeshId coarse =
        list.meshes->ForPixels(MeshLibrary::kSphere, 100 * engine::kShadowOpacity);
    // Without this check the next one would also pass if no coarser version had been chosen.
    EXPECT_NE(coarse, MeshLibrary::kSphere);
    EXPECT_EQ(batch.shadowRuns()[1].mesh, coarse);
    EXPECT_EQ(Reds({batch.shadowRuns()[1]}), (std::vector<float>{0.01f}));
}

// Scaled inside out, a solid's triangles turn the other way on screen: the renderer culls the
// other side for its run, so it must not share one with the unmirrored instances.
TEST_F(FrameBatchTest, InstancesScaledInsideOutGetRunsOfTheirOwn) {
    Add(MeshLibrary::kCube, 0.1f, kCastsShadow);
    Add(MeshLibrary::kCube, 0.2f, kCastsShadow);
    // The sign of the product of the three scales decides: -1 here is mirrored, {-1, -1, 1} gives
    // +1 and is not, and {1, 1, -2} gives -2 and is.
    list.instances.back().scale = {-1, 1, 1};
    Add(MeshLibrary::kCube, 0.3f, kCastsShadow);
    Add(MeshLibrary::kCube, 0.4f, kCastsShadow);
    list.instances.back().scale = {-1, -1, 1};  // two flips: facing as before
    Add(MeshLibrary::kCube, 0.5f, kTransparent, 5);
    list.instances.back().scale = {1, 1, -2};
    batch.Build(list);

    ASSERT_EQ(batch.opaqueRuns().size(), 2u);
    EXPECT_FALSE(batch.opaqueRuns()[0].mirrored);
    EXPECT_EQ(Reds({batch.opaqueRuns()[0]}), (std::vector<float>{0.1f, 0.3f, 0.4f}));
    EXPECT_TRUE(batch.opaqueRuns()[1].mirrored);
    EXPECT_EQ(Reds({batch.opaqueRuns()[1]}), (std::vector<float>{0.2f}));
    ASSERT_EQ(batch.shadowRuns().size(), 2u);
    EXPECT_TRUE(batch.shadowRuns()[1].mirrored);
    ASSERT_EQ(batch.transparentRuns().size(), 1u);
    EXPECT_TRUE(batch.transparentRuns()[0].mirrored);
}

TEST_F(FrameBatchTest, TransparentInstancesComeAfterFarToNearAndCastNoShadow) {
    Add(MeshLibrary::kSphere, 0.1f, kTransparent | kCastsShadow, 5);
    Add(MeshLibrary::kSphere, 0.2f, kTransparent, 20);
    Add(MeshLibrary::kCube, 0.3f, kTransparent, 10);
    Add(MeshLibrary::kSphere, 0.4f, kTransparent, 10);  // as far as the cube: drawn after it
    Add(MeshLibrary::kCube, 0.5f, 0, 1);
    batch.Build(list);

    EXPECT_EQ(Reds(batch.opaqueRuns()), (std::vector<float>{0.5f}));
    EXPECT_TRUE(batch.shadowRuns().empty());
    // Depths run 20, 10, 10, 5. The meshes in that order are sphere, cube, sphere, sphere, so the
    // last two share a run and three remain.
    EXPECT_EQ(Reds(batch.transparentRuns()), (std::vector<float>{0.2f, 0.3f, 0.4f, 0.1f}));
    // Neighbours of one mesh share a run; a change of mesh starts one.
    EXPECT_EQ(batch.transparentRuns().size(), 3u);
}

// See-through items write no depth, so their order only matters where they cover the same
// pixels: there they stay far to near, elsewhere an item joins an earlier run of its mesh.
TEST_F(FrameBatchTest, SeeThroughItemsShareARunUnlessSomethingBetweenCoversThem) {
    // Seen through a lens that divides by z: at z = 10 a unit cube is 0.1 wide on screen.
    list.view.viewProjection.at(3, 3) = 0;
    // With these two entries w equals z, so x = -6 at z = 10 lands at -0.6.
    list.view.viewProjection.at(3, 2) = 1;
    constexpr engine::MeshId S = MeshLibrary::kSphere, C = MeshLibrary::kCube;
    struct Item {
        engine::MeshId mesh;
        float x, z;        // where it is; the drawing order is by `depth`, farthest first
        float length = 1;  // along its own x
        float turn = 0;    // degrees about z
    };
    struct Case {
        const char* what;
        std::vector<Item> items;               // farthest first
        std::vector<std::vector<float>> runs;  // each run's items, by index / 10
    };
    // Shapes reach half a unit either side of x. In the second case the cube spans 1.5 to 2.5 and
    // the last sphere 2 to 3, so they overlap. The upright bar spans only -0.5 to 0.5 and misses
    // the sphere at 1 to 2; lying down it spans -3 to 3 and reaches it.
    const Case cases[] = {
        {"apart on screen: one run per mesh, in the order each mesh came first",
         {{S, -6, 10}, {C, -2, 10}, {S, 2, 10}, {C, 6, 10}},
         {{0.0f, 0.2f}, {0.1f, 0.3f}}},
        {"the nearer sphere overlaps the cube between: it stays after the cube",
         {{S, -6, 10}, {C, 2, 10}, {S, 2.5f, 10}},
         {{0.0f}, {0.1f}, {0.2f}}},
        {"a sphere clear of the cube joins the first sphere, one under the cube cannot",
         {{S, 0, 10}, {C, 0.5f, 10}, {S, 6, 10}, {S, 1, 10}},
         {{0.0f, 0.2f}, {0.1f}, {0.3f}}},
        {"a long bar turned upright leaves the sphere beside it clear",
         {{S, -6, 10}, {C, 0, 10, 6, 90}, {S, 1.5f, 10}},
         {{0.0f, 0.2f}, {0.1f}}},
        {"lying along x, the same bar reaches under that sphere",
         {{S, -6, 10}, {C, 0, 10, 6, 0}, {S, 1.5f, 10}},
         {{0.0f}, {0.1f}, {0.2f}}},
        {"partly behind the eye, a cube may cover any pixel: nothing moves past it",
         {{S, -6, 10}, {C, 0, -0.2f}, {S, 6, 10}},
         {{0.0f}, {0.1f}, {0.2f}}},
    };
    for (const Case& c : cases) {
        list.instances.clear();
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            // Depth falls from the item count to 1, so the table's order is the drawing order even
            // where items share the same z.
            Add(c.items[i].mesh, static_cast<float>(i) / 10, kTransparent,
                static_cast<float>(c.items.size() - i));
            MeshInstance& in = list.instances.back();
            in.position = {c.items[i].x, 0, c.items[i].z};
            in.scale = {c.items[i].length, 1, 1};
            in.rotation = engine::Quat::Euler(0, 0, c.items[i].turn);
        }
        batch.Build(list);
        std::vector<std::vector<float>> runs;
        // One list per run, so the comparison checks where runs split as well as the order.
        for (const auto& run : batch.transparentRuns())
            runs.push_back(Reds({run}));
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

TEST_F(FrameBatchTest, DrawCallsDependOnMeshesNotOnHowManyInstances) {
    for (int n : {1, 500}) {
        list.instances.clear();
        for (int i = 0; i < n; ++i) {
            Add(MeshLibrary::kCube, 0.1f, kCastsShadow);
            Add(MeshLibrary::kQuad, 0.2f, 0);
        }
        engine::UiDrawItem& panel = list.AddUi();
        panel.size = {10, 10};
        batch.Build(list);
        // Two opaque runs, one shadow run and one interface draw make 4, whether n is 1 or 500.
        EXPECT_EQ(batch.drawCalls(), 4u) << n << " each: cubes, quads, cube shadows, interface";
        // Cube shadows add no instances of their own: their run refers to the cubes already there.
        EXPECT_EQ(batch.instances().size(), static_cast<std::size_t>(2 * n));
        // Resetting the count empties the interface part; otherwise the second round would hold
        // two panels.
        list.uiCount = 0;
    }
}

TEST_F(FrameBatchTest, InstancesOfMeshesTheLibraryLacksAreLeftOut) {
    // Ids count from 0, so the library's size is the first id it does not have.
    Add(static_cast<engine::MeshId>(list.meshes->size()), 0.1f, 0);
    Add(MeshLibrary::kCube, 0.2f, 0);
    list.instances[1].rotation = {0, 0, 0, 2};  // not of unit length
    batch.Build(list);
    EXPECT_EQ(Reds(batch.opaqueRuns()), (std::vector<float>{0.2f}));
    // The unknown mesh was dropped, so the cube, second in the list, is first in the batch.
    EXPECT_FLOAT_EQ(batch.instances()[0].rotation[3], 1) << "rotations go up normalised";
}

TEST_F(FrameBatchTest, PanelsCutToTheirFillKeepTheirOwnCentre) {
    engine::UiDrawItem& bar = list.AddUi();
    bar.position = {10, 20};
    bar.size = {100, 40};
    bar.fillAmount = 0.5f;
    bar.cornerRadius = 80;              // more than half the height: clamped
    list.AddUi().color = {1, 1, 1, 0};  // invisible: nothing to draw
    batch.Build(list);
    // One quad for the bar and none for the invisible item.
    ASSERT_EQ(batch.uiVertices().size(), 4u);
    EXPECT_EQ(batch.uiIndices().size(), 6u);
    const engine::UiVertex& first = batch.uiVertices()[0];
    EXPECT_FLOAT_EQ(first.x, 9) << "a pixel of soft edge outside the panel";
    // The bar runs from x = 10 to 110, so half its fill ends at 60, which is also the whole
    // panel's centre. Hence local x is 0 here and 9 - 60 = -51 at the left edge.
    EXPECT_FLOAT_EQ(batch.uiVertices()[1].x, 60) << "cut sharp at half its width";
    EXPECT_FLOAT_EQ(first.localX, -51) << "measured from the whole panel's centre";
    EXPECT_FLOAT_EQ(batch.uiVertices()[1].localX, 0);
    EXPECT_FLOAT_EQ(first.radius, 20);
}

}  // namespace
