/*
 * Decides whether two placed shapes overlap and how far along a ray a shape is met. The
 * ColliderShape overloads look at the kinds and hand over to the exact test for them; nothing is
 * kept between calls. Overlap tests count exact touching as contact. Ray tests write the distance
 * only when they return true, and need a unit direction for it to be a true length.
 */
#include "engine/physics/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

float Component(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Keeps cross products of nearly parallel edges from turning into a false separating axis.
constexpr float kParallelSlack = 1e-6f;

}  // namespace

// Separating axis test over the 3 + 3 face normals and the 9 edge cross products, done in a's
// frame: r[i][j] is b's axis j expressed in a's axis i.
bool Overlaps(const Obb& a, const Obb& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(a.axes[i], b.axes[j]);
            // The slack only widens the projected reaches, so near the limit the test leans
            // towards overlap.
            absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
        }
    Vec3 d = b.center - a.center;
    float t[3] = {Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2])};
    float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(dist) > ra + eb[j])
            return false;
    }
    // The axis a[i] x b[j] stays unnormalised, since both sides of the comparison scale with its
    // length. For parallel edges it shrinks to zero, and the slack in the radii then outweighs the
    // rounding left in dist.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(dist) > ra + rb)
                return false;
        }
    }
    return true;
}

bool Overlaps(const Sphere& a, const Sphere& b) {
    float reach = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= reach * reach;
}

bool Overlaps(const Sphere& sphere, const Obb& box) {
    // The point of the box closest to the sphere's centre.
    Vec3 d = sphere.center - box.center;
    Vec3 closest = box.center;
    for (int k = 0; k < 3; ++k) {
        float e = Component(box.halfExtents, k);
        // A centre 5 along an axis with half extent 2 clamps to 2; a centre inside the box is its
        // own closest point, so the distance is zero.
        closest += box.axes[k] * std::clamp(Dot(d, box.axes[k]), -e, e);
    }
    return (sphere.center - closest).SqrLength() <= sphere.radius * sphere.radius;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box)
        return Overlaps(a.box, b.box);
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
        return Overlaps(a.sphere, b.sphere);
    // One of each kind is left here, so the sphere goes first whichever side it came from.
    return a.kind == Kind::Sphere ? Overlaps(a.sphere, b.box) : Overlaps(b.sphere, a.box);
}

bool RayDistance(const Ray& ray, const Obb& box, float& distance) {
    // Slabs in the box's own frame.
    Vec3 offset = ray.origin - box.center;
    // Starting at 0 makes a ray from inside give 0, and a box behind fail because its leave is
    // negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        float e = Component(box.halfExtents, k);
        float origin = Dot(offset, box.axes[k]);
        float dir = Dot(ray.direction, box.axes[k]);
        // Nearly parallel to this slab: instead of dividing by almost zero, the ray misses unless
        // its origin already lies between the two faces.
        if (std::fabs(dir) < 1e-9f) {
            if (std::fabs(origin) > e)
                return false;
            continue;
        }
        float t1 = (-e - origin) / dir;
        float t2 = (e - origin) / dir;
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave)
            return false;
    }
    distance = enter;
    return true;
}

bool RayDistance(const Ray& ray, const Sphere& sphere, float& distance) {
    Vec3 m = ray.origin - sphere.center;
    float b = Dot(m, ray.direction);
    float c = m.SqrLength() - sphere.radius * sphere.radius;
    if (c <= 0) {
        distance = 0;
        return true;
    }
    if (b > 0)
        return false;  // outside and pointing away
    // From the roots of s*s + 2*b*s + c = 0: starting 5 from the centre of a radius 3 sphere and
    // heading straight at it, b = -5, c = 16 and disc = 9, so the nearer root is 2.
    float disc = b * b - c;
    if (disc < 0)
        return false;
    distance = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayDistance(const Ray& ray, const ColliderShape& shape, float& distance) {
    return shape.kind == ColliderShape::Kind::Box ? RayDistance(ray, shape.box, distance)
                                                  : RayDistance(ray, shape.sphere, distance);
}

}  // namespace engine
