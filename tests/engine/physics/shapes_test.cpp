/*
 * Checks the geometry functions directly on boxes and spheres, with no world or colliders
 * involved. Overlap and ray distance run from tables whose shapes are wrapped in ColliderShape, so
 * one call covers the box and sphere combinations. Many rows come in pairs just either side of a
 * limit, which pins down where the answer flips. The bounds test compares Reach with extents
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shapes.hpp"

using engine::ColliderShape;
using engine::Obb;
using engine::Quat;
using engine::Ray;
using engine::Sphere;
using engine::Vec3;

namespace {

// Distance from the centre to the tip of a square with half side 1, once it is turned by 45
// degrees.
const float kRoot2 = std::sqrt(2.0f);

// Takes half extents, not full sizes, and puts the rotation last so that unturned boxes can leave
// it out.
Obb Box(Vec3 center, Vec3 half, Quat rotation = Quat::Identity()) {
    return Obb::Oriented(center, rotation, half);
}

const Vec3 kUnitHalf{1, 1, 1};
const Quat kTurnZ = Quat::AngleAxis(45, {0, 0, 1});  // a diamond in the x/y plane
const Quat kTurnY = Quat::AngleAxis(45, {0, 1, 0});  // a diamond in the x/z plane

// The label is printed when a row fails, since the loop would otherwise not say which one it was.
struct OverlapCase {
    const char* what;
    ColliderShape a;
    ColliderShape b;
    bool overlaps;
};

}  // namespace

TEST(Shapes, OverlapTestsAreExactAndSymmetric) {
    // Two diamonds whose edges cross at right angles: only the cross product of those edges
    // separates them, so a test that checks face normals alone calls them overlapping.
    float edgesMeet = 2 * kRoot2;
    // The turned unit box covers |x| + |y| <= 1.414. The small box at 1.3 has its nearest corner
    // at (0.8, 0.8), sum 1.6, so it is clear although the axis-aligned bounds overlap; at 1.2 the
    // corner (0.7, 0.7) sums to 1.4 and cuts in. For spheres at the corner (1, 1), a centre at 1.4
    // is 0.57 away and one at 1.3 is 0.42 away, against a radius of 0.5.
    const OverlapCase cases[] = {
        {"apart boxes", ColliderShape::Of(Box({}, kUnitHalf)),
         ColliderShape::Of(Box({2.01f, 0, 0}, kUnitHalf)), false},
        {"touching faces count", ColliderShape::Of(Box({}, kUnitHalf)),
         ColliderShape::Of(Box({2, 0, 0}, kUnitHalf)), true},
        {"turned box clear of a corner its bounds reach",
         ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Box({1.3f, 1.3f, 0}, {0.5f, 0.5f, 0.5f})), false},
        {"turned box cutting a corner", ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Box({1.2f, 1.2f, 0}, {0.5f, 0.5f, 0.5f})), true},
        {"crossing edges apart", ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Box({edgesMeet + 0.05f, 0, 0}, kUnitHalf, kTurnY)), false},
        {"crossing edges through each other", ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Box({edgesMeet - 0.05f, 0, 0}, kUnitHalf, kTurnY)), true},
        {"spheres apart", ColliderShape::Of(Sphere{{}, 1}),
         ColliderShape::Of(Sphere{{2.1f, 0, 0}, 1}), false},
        {"spheres touching", ColliderShape::Of(Sphere{{}, 1}),
         ColliderShape::Of(Sphere{{0, 2, 0}, 1}), true},
        {"sphere near a corner but clear", ColliderShape::Of(Box({}, kUnitHalf)),
         ColliderShape::Of(Sphere{{1.4f, 1.4f, 0}, 0.5f}), false},
        {"sphere over a corner", ColliderShape::Of(Box({}, kUnitHalf)),
         ColliderShape::Of(Sphere{{1.3f, 1.3f, 0}, 0.5f}), true},
        {"sphere off a turned box's tip", ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Sphere{{kRoot2 + 0.6f, 0, 0}, 0.5f}), false},
        {"sphere on a turned box's tip", ColliderShape::Of(Box({}, kUnitHalf, kTurnZ)),
         ColliderShape::Of(Sphere{{kRoot2 + 0.4f, 0, 0}, 0.5f}), true},
        {"sphere inside a box", ColliderShape::Of(Box({}, {3, 3, 3})),
         ColliderShape::Of(Sphere{{0.5f, 0, 0}, 0.1f}), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(engine::Overlaps(c.a, c.b), c.overlaps) << c.what;
        // A box and a sphere must give the same answer whichever is passed first.
        EXPECT_EQ(engine::Overlaps(c.b, c.a), c.overlaps) << c.what << " (swapped)";
    }
}

TEST(Shapes, TurnedBoxBoundsEncloseItsCorners) {
    engine::Obb box = Box({1, 2, 3}, {1, 2, 0.5f}, kTurnZ);
    // Reach is used as the half size of the enclosing axis-aligned box, so adding it to and taking
    // it from the centre gives the bounds.
    engine::Vec3 r = engine::Reach(box);
    engine::Aabb b{box.center - r, box.center + r};
    // At 45 degrees both half sides, 1 and 2, add their share to x and y: 3 / 1.414 = 2.12. The
    // turn is about z, so z keeps its half size of 0.5 and spans 2.5 to 3.5.
    float reach = (1 + 2) / kRoot2;
    EXPECT_NEAR(b.min.x, 1 - reach, 1e-5f);
    EXPECT_NEAR(b.max.y, 2 + reach, 1e-5f);
    EXPECT_NEAR(b.min.z, 2.5f, 1e-5f);
    EXPECT_NEAR(b.max.z, 3.5f, 1e-5f);
}

TEST(Shapes, RayDistanceToBoxesAndSpheres) {
    struct Case {
        const char* what;
        Ray ray;
        ColliderShape shape;
        bool hits;
        float distance;
    };
    const Vec3 forward = Vec3::Forward();
    // Half a unit off the centre line, the turned box's side lies 1.414 - 0.5 = 0.914 before its
    // centre. The sphere hit 0.6 off centre is entered sqrt(1 - 0.36) = 0.8 before its centre, at
    // 4.2. The parallel ray never crosses the box's x faces, so its start position alone must
    // decide the miss. Starting inside counts as a hit at 0.
    const Case cases[] = {
        {"box face", {{0, 0, 0}, forward}, ColliderShape::Of(Box({0, 0, 5}, kUnitHalf)), true, 4},
        {"turned box tip",
         {{0, 0, 0}, forward},
         ColliderShape::Of(Box({0, 0, 5}, kUnitHalf, kTurnY)),
         true,
         5 - kRoot2},
        {"turned box side",
         {{0.5f, 0, 0}, forward},
         ColliderShape::Of(Box({0, 0, 5}, kUnitHalf, kTurnY)),
         true,
         5 - (kRoot2 - 0.5f)},
        {"parallel beside a box",
         {{1.5f, 0, 0}, forward},
         ColliderShape::Of(Box({0, 0, 5}, kUnitHalf)),
         false,
         0},
        {"box behind",
         {{0, 0, 0}, forward},
         ColliderShape::Of(Box({0, 0, -5}, kUnitHalf)),
         false,
         0},
        {"starts inside a box",
         {{0.5f, 0, 0}, forward},
         ColliderShape::Of(Box({}, kUnitHalf)),
         true,
         0},
        {"sphere centre line",
         {{0, 0, 0}, forward},
         ColliderShape::Of(Sphere{{0, 0, 5}, 1}),
         true,
         4},
        {"sphere off centre",
         {{0.6f, 0, 0}, forward},
         ColliderShape::Of(Sphere{{0, 0, 5}, 1}),
         true,
         4.2f},
        {"sphere missed",
         {{1.1f, 0, 0}, forward},
         ColliderShape::Of(Sphere{{0, 0, 5}, 1}),
         false,
         0},
        {"sphere behind", {{0, 0, 0}, forward}, ColliderShape::Of(Sphere{{0, 0, -5}, 1}), false, 0},
        {"starts inside a sphere",
         {{0, 0, 4.5f}, forward},
         ColliderShape::Of(Sphere{{0, 0, 5}, 1}),
         true,
         0},
    };
    for (const Case& c : cases) {
        // Starts at a value no hit can have, so a row expecting 0 fails if RayDistance reports a
        // hit without writing the distance.
        float distance = -1;
        // A wrong hit result ends the whole test here; the distance is compared only for rows that
        // expect a hit.
        ASSERT_EQ(engine::RayDistance(c.ray, c.shape, distance), c.hits) << c.what;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
        }
    }
}
