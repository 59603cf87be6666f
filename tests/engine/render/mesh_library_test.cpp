// Far and small shapes are drawn with coarser versions of their meshes: a version may only be
// chosen where its round outline stays within half a pixel of the true one, or edges show.
#include "engine/render/mesh_library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace engine {
namespace {

// How far the mesh's outline seen along y falls inside the circle of `radius` round the y axis:
// the circle's reach against the mesh's least reach over many directions.
float OutlineShortfall(const MeshData& mesh, float radius) {
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 720; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 720;
        const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
        float reach = -std::numeric_limits<float>::infinity();
        for (const MeshVertex& v : mesh.vertices)
            reach = std::max(reach, Dot(v.position, direction));
        least = std::min(least, reach);
    }
    return radius - least;
}

TEST(MeshLibrary, CoarserVersionsOnlyWhereTheirOutlineIsWithinHalfAPixel) {
    World world;
    MeshLibrary& library = world.Use<MeshLibrary>();
    // Its sphere part is half the size of the primitive: it may coarsen only twice as small.
    const MeshId ball = library.AddCompound({"ball",
                                             {{MeshLibrary::kSphere, {}, {0.5f, 0.5f, 0.5f}, {}},
                                              {MeshLibrary::kCube, {}, {0.2f, 0.2f, 0.2f}, {}}}});
    struct Round {
        const char* name;
        MeshId mesh;
        float radius;  // of its round outline seen along y
    };
    const Round rounds[] = {{"sphere", MeshLibrary::kSphere, 0.5f},
                            {"cylinder", MeshLibrary::kCylinder, 0.5f},
                            {"cone", MeshLibrary::kCone, 0.5f},
                            {"capsule", MeshLibrary::kCapsule, 0.25f},
                            {"compound", ball, 0.25f}};
    for (const Round& r : rounds) {
        EXPECT_EQ(library.ForPixels(r.mesh, 1000), r.mesh) << r.name << " up close";
        const MeshData& dot = library.Get(library.ForPixels(r.mesh, 1));
        EXPECT_LE(dot.indices.size(), library.Get(r.mesh).indices.size() / 2) << r.name;
        for (float pixels = 1; pixels < 1000; pixels *= 1.05f) {
            const MeshId version = library.ForPixels(r.mesh, pixels);
            if (version == r.mesh)  // as authored: what the others are measured by
                continue;
            EXPECT_LE(OutlineShortfall(library.Get(version), r.radius) * pixels, 0.5f + 1e-3f)
                << r.name << " at " << pixels << " pixels per unit";
        }
    }
    EXPECT_EQ(library.ForPixels(MeshLibrary::kCube, 1), MeshLibrary::kCube) << "nothing round";
}

// A software driver shades every vertex a draw's triangles use: the library keeps each distinct
// vertex once (a seam's ends, a pole's row, the rims a cone's sides share), the same triangles.
TEST(MeshLibrary, KeepsEachVertexOnceAndTheSameTriangles) {
    World world;
    const MeshLibrary& library = world.Use<MeshLibrary>();
    using Corners = std::vector<std::array<long, 3>>;
    auto triangles = [](const MeshData& mesh) {
        std::vector<Corners> all;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Corners t;
            for (std::size_t k = i; k < i + 3; ++k) {
                const Vec3 p = mesh.vertices[mesh.indices[k]].position;
                t.push_back(
                    {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)});
            }
            std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
            all.push_back(t);
        }
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::pair<MeshId, MeshData> made[] = {{MeshLibrary::kSphere, UnitSphere()},
                                                {MeshLibrary::kCone, UnitCone()},
                                                {MeshLibrary::kCapsule, UnitCapsule()},
                                                {MeshLibrary::kCube, UnitCube()}};
    for (const auto& [id, raw] : made) {
        const MeshData& kept = library.Get(id);
        EXPECT_EQ(triangles(kept), triangles(raw)) << id << ": the same triangles, wound alike";
        for (std::size_t a = 0; a < kept.vertices.size(); ++a)
            for (std::size_t b = a + 1; b < kept.vertices.size(); ++b) {
                const MeshVertex &u = kept.vertices[a], &v = kept.vertices[b];
                EXPECT_FALSE((u.position - v.position).Length() < 1e-4f &&
                             (u.normal - v.normal).Length() < 1e-4f)
                    << id << ": vertices " << a << " and " << b << " are one";
            }
    }
    EXPECT_EQ(library.Get(MeshLibrary::kSphere).vertices.size(), 7u * 16 + 2) << "rings, poles";
    EXPECT_EQ(library.Get(MeshLibrary::kCube).vertices.size(), 24u) << "faces keep their normals";
}

}  // namespace
}  // namespace engine
