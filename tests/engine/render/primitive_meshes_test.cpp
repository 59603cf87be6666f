// Every solid of the mesh library must be closed, lit from outside and wound as the renderer's
// culling expects (each triangle turning outward, as the cube's do), or see-through solids lose
// their near faces and lit ones come out dark.
#include "engine/render/primitive_meshes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace engine {
namespace {

struct Solid {
    const char* name;
    std::function<MeshData()> make;
    Vec3 extent;  // half the size on each axis
};

// Points a hair apart are one corner, so faces with their own normals still share edges.
using Corner = std::tuple<long, long, long>;
Corner CornerOf(Vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

TEST(PrimitiveMeshes, SolidsAreClosedLitFromOutsideAndWoundAsTheCube) {
    const Solid solids[] = {
        {"cube", [] { return UnitCube(); }, {0.5f, 0.5f, 0.5f}},
        {"bevel box", [] { return UnitBevelBox(); }, {0.5f, 0.5f, 0.5f}},
        {"sphere", [] { return UnitSphere(); }, {0.5f, 0.5f, 0.5f}},
        {"cylinder", [] { return UnitCylinder(); }, {0.5f, 0.5f, 0.5f}},
        {"cone", [] { return UnitCone(); }, {0.5f, 0.5f, 0.5f}},
        {"capsule", [] { return UnitCapsule(); }, {0.25f, 0.5f, 0.25f}},
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        const MeshData mesh = solid.make();
        EXPECT_FALSE(mesh.twoSided);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        Vec3 low{1, 1, 1}, high{-1, -1, -1};
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_NEAR(v.normal.Length(), 1, 1e-4f);
            // Convex and centred on the origin: outward is away from it.
            EXPECT_GT(Dot(v.normal, v.position), 0);
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
        EXPECT_NEAR(high.x, solid.extent.x, 1e-4f);
        EXPECT_NEAR(-low.x, solid.extent.x, 1e-4f);
        EXPECT_NEAR(high.y, solid.extent.y, 1e-4f);
        EXPECT_NEAR(-low.y, solid.extent.y, 1e-4f);
        EXPECT_NEAR(high.z, solid.extent.z, 1e-4f);

        // Each directed edge once, and its reverse once: closed, and every pair of neighbouring
        // triangles turns the same way.
        std::map<std::pair<Corner, Corner>, int> edges;
        int outward = 0, inward = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position;
            const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            const Vec3 turn = Cross(b - a, c - a);
            if (turn.Length() < 1e-7f)
                continue;  // the sphere's rows meet at its poles
            (Dot(turn, a + b + c) > 0 ? outward : inward)++;
            ++edges[{CornerOf(a), CornerOf(b)}];
            ++edges[{CornerOf(b), CornerOf(c)}];
            ++edges[{CornerOf(c), CornerOf(a)}];
        }
        EXPECT_GT(outward, 0);
        EXPECT_EQ(inward, 0);
        int open = 0, doubled = 0;
        for (const auto& [edge, count] : edges) {
            doubled += count > 1;
            open += edges.count({edge.second, edge.first}) == 0;
        }
        EXPECT_EQ(open, 0) << "edges with no triangle on their other side";
        EXPECT_EQ(doubled, 0) << "edges two triangles run along the same way";
    }
}

}  // namespace
}  // namespace engine
