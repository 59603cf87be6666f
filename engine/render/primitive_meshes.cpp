#include "engine/render/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {
namespace {

void AddFace(MeshData& mesh, Vec3 normal, Vec3 u, Vec3 v) {
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    const Vec3 center = normal * 0.5f;
    static constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : kCorners)
        mesh.vertices.push_back(
            {center + u * (0.5f * c[0]) + v * (0.5f * c[1]), normal, Color::White()});
    for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

// A triangle of existing vertices, turned so that it winds as every solid does: outward along
// its vertices' normals. Slivers (the rows meeting at a pole) are left out.
void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 turn = Cross(vb.position - va.position, vc.position - va.position);
    if (turn.SqrLength() < 1e-12f)
        return;
    if (Dot(turn, va.normal + vb.normal + vc.normal) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint16_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
    mesh.vertices.push_back({position, normal, Color::White()});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

// A flat face of a convex solid centred on the origin, through `points` in order round it: its
// normal points away from the centre.
void AddFacet(MeshData& mesh, std::initializer_list<Vec3> points) {
    Vec3 centre;
    for (Vec3 p : points)
        centre += p;
    const Vec3* p = points.begin();
    Vec3 normal = Cross(p[1] - p[0], p[2] - p[0]).Normalized();
    if (Dot(normal, centre) < 0)
        normal = -normal;
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (Vec3 q : points)
        AddVertex(mesh, q, normal);
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        AddTriangle(mesh, base, static_cast<std::uint16_t>(base + i),
                    static_cast<std::uint16_t>(base + i + 1));
}

// Joins each row of `segments + 1` vertices (the last repeats the first, for the seam) to the
// next, starting at vertex `first`.
void JoinRows(MeshData& mesh, std::uint16_t first, int rows, int segments) {
    const int row = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint16_t>(first + r * row + s);
            const auto b = static_cast<std::uint16_t>(a + row);
            AddTriangle(mesh, a, static_cast<std::uint16_t>(a + 1), b);
            AddTriangle(mesh, b, static_cast<std::uint16_t>(a + 1),
                        static_cast<std::uint16_t>(b + 1));
        }
}

// A flat round end at height y, facing up or down.
void AddDisc(MeshData& mesh, float y, float radius, int segments) {
    const Vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
    const std::uint16_t centre = AddVertex(mesh, {0, y, 0}, normal);
    for (int s = 0; s <= segments; ++s) {
        const float around = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(mesh, {radius * std::cos(around), y, radius * std::sin(around)}, normal);
    }
    for (int s = 0; s < segments; ++s)
        AddTriangle(mesh, centre, static_cast<std::uint16_t>(centre + 1 + s),
                    static_cast<std::uint16_t>(centre + 2 + s));
}

Vec3 Around(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

float Angle(int s, int segments) {
    return 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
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
            const Vec3 n =
                Around(Angle(s, segments)) * std::sin(polar) + Vec3{0, std::cos(polar), 0};
            AddVertex(mesh, n * 0.5f, n);
        }
    }
    JoinRows(mesh, 0, rings + 1, segments);
    return mesh;
}

MeshData UnitBevelBox(float bevel) {
    const float h = 0.5f, k = 0.5f - std::clamp(bevel, 0.0f, 0.25f);
    MeshData mesh;
    // Axis a gets value x, axis b value y, the third axis value z.
    auto at = [](int a, int b, float x, float y, float z) {
        float v[3];
        v[a] = x, v[b] = y, v[3 - a - b] = z;
        return Vec3{v[0], v[1], v[2]};
    };
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            AddFacet(mesh, {at(a, b, sa * h, -k, -k), at(a, b, sa * h, k, -k),
                            at(a, b, sa * h, k, k), at(a, b, sa * h, -k, k)});
            // The edges between this face and the next axis's faces, along the third axis.
            for (float sb : {-1.0f, 1.0f})
                AddFacet(mesh, {at(a, b, sa * h, sb * k, -k), at(a, b, sa * h, sb * k, k),
                                at(a, b, sa * k, sb * h, k), at(a, b, sa * k, sb * h, -k)});
        }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                AddFacet(
                    mesh,
                    {{sx * h, sy * k, sz * k}, {sx * k, sy * h, sz * k}, {sx * k, sy * k, sz * h}});
    return mesh;
}

MeshData UnitCylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    for (float y : {-0.5f, 0.5f})
        for (int s = 0; s <= segments; ++s) {
            const Vec3 out = Around(Angle(s, segments));
            AddVertex(mesh, out * 0.5f + Vec3{0, y, 0}, out);
        }
    JoinRows(mesh, 0, 2, segments);
    AddDisc(mesh, -0.5f, 0.5f, segments);
    AddDisc(mesh, 0.5f, 0.5f, segments);
    return mesh;
}

MeshData UnitCone(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    // Square to the slope: for radius r and height 1, out by 1 and up by r.
    auto slope = [](float angle) { return (Around(angle) + Vec3{0, 0.5f, 0}).Normalized(); };
    for (int s = 0; s < segments; ++s) {
        const float a0 = Angle(s, segments), a1 = Angle(s + 1, segments);
        // The tip takes the normal halfway between its two rim corners.
        const std::uint16_t tip = AddVertex(mesh, {0, 0.5f, 0}, slope(0.5f * (a0 + a1)));
        const std::uint16_t r0 = AddVertex(mesh, Around(a0) * 0.5f + Vec3{0, -0.5f, 0}, slope(a0));
        const std::uint16_t r1 = AddVertex(mesh, Around(a1) * 0.5f + Vec3{0, -0.5f, 0}, slope(a1));
        AddTriangle(mesh, tip, r0, r1);
    }
    AddDisc(mesh, -0.5f, 0.5f, segments);
    return mesh;
}

MeshData UnitCapsule(int rings, int segments) {
    rings = std::max(rings / 2, 1) * 2;
    segments = std::max(segments, 3);
    constexpr float kRadius = 0.25f;
    MeshData mesh;
    // Each half-sphere's rows, the equator twice: once at each end of the straight part.
    for (int r = 0; r <= rings + 1; ++r) {
        const bool upper = r <= rings / 2;
        const int ring = upper ? r : r - 1;
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const Vec3 lift{0, upper ? kRadius : -kRadius, 0};
        for (int s = 0; s <= segments; ++s) {
            const Vec3 n =
                Around(Angle(s, segments)) * std::sin(polar) + Vec3{0, std::cos(polar), 0};
            AddVertex(mesh, n * kRadius + lift, n);
        }
    }
    JoinRows(mesh, 0, rings + 2, segments);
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
        mesh.vertices.push_back({points[i], normal, Color::White()});
    for (std::size_t i = 1; i + 1 < n; ++i)
        mesh.indices.insert(mesh.indices.end(),
                            {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    return mesh;
}

}  // namespace engine
