/*
 * Checks poses, parenting and rotations with small numbers that can be worked out by hand. The
 * pose tests mostly set one kind of position, local or world, and read the other, which exercises
 * the conversion through the parent. Vectors are compared within 1e-4 on each axis to allow for
 * float rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"

using engine::Quat;
using engine::Vec3;
using engine::World;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPoseComposesParentTranslationRotationAndScale) {
    World world;
    auto& parent = world.CreateObject("p").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    auto& child = world.CreateObject("c", &parent).transform();
    child.SetLocalPosition({0, 0, 1});
    // 90° about y turns +z into +x; scale 2 doubles the offset.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // Taken back through the parent: (10, 4, 0) less (10, 0, 0) leaves 4 in y, which the turn
    // about y does not touch and the scale of 2 halves.
    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, SetParentKeepsOrResetsWorldPose) {
    World world;
    auto& a = world.CreateObject("a").transform();
    a.SetPosition({5, 0, 0});
    a.SetLocalScale({2, 1, 1});
    auto& b = world.CreateObject("b").transform();
    b.SetPosition({1, 1, 1});

    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 1, 1});
    ExpectNear(b.lossyScale(), {1, 1, 1});
    // In x, (1 - 5) / 2 = -2: the world position is kept, so the local one makes up for a's offset
    // and scale.
    ExpectNear(b.localPosition(), {-2, 1, 1});

    auto& c = world.CreateObject("c").transform();
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.localPosition(), {1, 0, 0});
    ExpectNear(c.position(), {7, 0, 0});
    EXPECT_EQ(a.childCount(), 2);
    EXPECT_EQ(a.GetChild(0), &b);
    c.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
}

TEST(Transform, ReparentingUnderInactiveParentDisablesAndCycleIsRefused) {
    World world;
    auto& parent = world.CreateObject("p");
    parent.SetActive(false);
    auto& child = world.CreateObject("c");
    child.transform().SetParent(&parent.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    // child already hangs under parent, so this would close a loop; the call leaves parent a root.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST(Transform, EulerRoundTrip) {
    // Angles are given as 0 to 360 because EulerAngles is expected to return them that way: 300,
    // not -60.
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{0, 0, 270}, Vec3{45, 300, 0}}) {
        ExpectNear(Quat::Euler(e).EulerAngles(), e);
    }
}

TEST(Math, LookRotationTurnsForwardAlongTheDirectionWithUpKeptUp) {
    // Straight up and straight down are the edge cases: they are parallel to the up axis, which
    // then can't fix the roll.
    for (engine::Vec3 direction :
         {engine::Vec3{0, 0, 1}, engine::Vec3{0, 0, -1}, engine::Vec3{1, 2, 3},
          engine::Vec3{-4, -1, 0.5f}, engine::Vec3{0, 5, 0}, engine::Vec3{0, -1, 0}}) {
        Quat q = Quat::LookRotation(direction);
        ExpectNear(q * engine::Vec3::Forward(), direction.Normalized());
        // The turned right axis stays level, so the arrow does not roll.
        EXPECT_NEAR((q * engine::Vec3::Right()).y, 0, 1e-5f);
    }
}
