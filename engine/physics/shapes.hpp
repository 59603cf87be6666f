#pragma once
// World-space collision shapes and the exact tests between them: oriented boxes, spheres and
// the axis-aligned bounds the broad phase sorts. Touching counts as overlapping everywhere, so
// an enemy that stops flush against a tower is still in contact with it.
#include <cmath>
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

struct Aabb {
    Vec3 min;
    Vec3 max;
};

constexpr bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// An oriented box: `axes` are orthonormal, `halfExtents` are non-negative.
struct Obb {
    Vec3 center;
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    Vec3 halfExtents;

    // The box turned by `rotation` (unit length).
    static Obb Oriented(Vec3 center, Quat rotation, Vec3 halfExtents);
};

struct Sphere {
    Vec3 center;
    float radius = 0;
};

// A collider as it stands in the world: one of the two shapes, told apart by `kind`.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere };
    Kind kind = Kind::Box;
    Obb box;
    Sphere sphere;

    static ColliderShape Of(const Obb& box) { return {Kind::Box, box, {}}; }
    static ColliderShape Of(const Sphere& sphere) { return {Kind::Sphere, {}, sphere}; }
};

// These run for every collider in every step, so they live here to be inlined.
inline Obb Obb::Oriented(Vec3 center, Quat q, Vec3 halfExtents) {
    const Quat::Axes a = q.RotatedAxes();
    return {center, {a.x, a.y, a.z}, halfExtents};
}

// How far an oriented box reaches from its centre along each world axis.
inline Vec3 Reach(const Obb& box) {
    const Vec3* a = box.axes;
    Vec3 h = box.halfExtents;
    return {
        std::fabs(a[0].x) * h.x + std::fabs(a[1].x) * h.y + std::fabs(a[2].x) * h.z,
        std::fabs(a[0].y) * h.x + std::fabs(a[1].y) * h.y + std::fabs(a[2].y) * h.z,
        std::fabs(a[0].z) * h.x + std::fabs(a[1].z) * h.y + std::fabs(a[2].z) * h.z,
    };
}

bool Overlaps(const Obb& a, const Obb& b);
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const Sphere& sphere, const Obb& box);
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// Distance along the ray (unit direction) to where it enters the shape: 0 when the ray starts
// inside, false when it misses or the shape lies behind it.
bool RayDistance(const Ray& ray, const Obb& box, float& distance);
bool RayDistance(const Ray& ray, const Sphere& sphere, float& distance);
bool RayDistance(const Ray& ray, const ColliderShape& shape, float& distance);

}  // namespace engine
