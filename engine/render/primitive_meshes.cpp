#include "engine/render/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void AddFace(MeshData& mesh, Vec3 normal, Vec3 u, Vec3 v) {
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    const Vec3 center = normal * 0.5f;
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : kCorners)
        mesh.vertices.push_back({center + u * (0.5f * c[0]) + v * (0.5f * c[1]), normal});
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

}  // namespace

MeshData UnitCube() {
    MeshData mesh;
    const Vec3 x = Vec3::Right(), y = Vec3::Up(), z = Vec3::Forward();
    AddFace(mesh, x, y, z);
    AddFace(mesh, -x, z, y);
    AddFace(mesh, y, z, x);
    AddFace(mesh, -y, x, z);
    AddFace(mesh, z, x, y);
    AddFace(mesh, -z, y, x);
    return mesh;
}

MeshData UnitSphere(int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float around = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                         std::sin(polar) * std::sin(around)};
            mesh.vertices.push_back({n * 0.5f, n});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint16_t>(r * row + s);
            const auto b = static_cast<std::uint16_t>(a + row);
            mesh.indices.insert(mesh.indices.end(), {a, b, static_cast<std::uint16_t>(a + 1), b,
                                                     static_cast<std::uint16_t>(b + 1),
                                                     static_cast<std::uint16_t>(a + 1)});
        }
    return mesh;
}

MeshData UnitQuad() {
    MeshData mesh;
    AddFace(mesh, -Vec3::Forward(), Vec3::Right(), Vec3::Up());
    // The face sits at z = -0.5 by construction; a quad has no thickness.
    for (MeshVertex& v : mesh.vertices)
        v.position.z = 0;
    mesh.twoSided = true;
    return mesh;
}

MeshData FlatPolygon(std::span<const Vec3> points) {
    MeshData mesh;
    mesh.twoSided = true;
    const std::size_t n = std::min<std::size_t>(points.size(), 255);
    if (n < 3)
        return mesh;
    // Newell's method: a stable normal for any planar-ish outline.
    Vec3 normal;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = points[i], b = points[(i + 1) % n];
        normal +=
            Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    normal = normal.SqrLength() > 1e-12f ? normal.Normalized() : Vec3::Up();
    for (std::size_t i = 0; i < n; ++i)
        mesh.vertices.push_back({points[i], normal});
    for (std::size_t i = 1; i + 1 < n; ++i)
        mesh.indices.insert(mesh.indices.end(),
                            {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    return mesh;
}

}  // namespace engine
