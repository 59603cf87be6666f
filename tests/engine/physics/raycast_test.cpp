/*
 * Casts rays at box and sphere colliders in a small world and checks which are hit, in what order
 * and at what distance. The fixture places three boxes along one ray, and its tests then change a
 * layer, a flag, a parent or a position and cast again, mostly without ticking the world, so a
 * query has to see the current state. HitNames turns a cast into a list of object names and leaves
 * the raw hits in the fixture for distance checks. The ColliderPose tests build their own worlds
 * to check how a transform places and sizes a shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "support/recorder.hpp"

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerMask;
using engine::PhysicsSystem;
using engine::Quat;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::TriggerHits;
using engine::Vec3;
using test::kFrame;

namespace {

constexpr float kFar = 100;
const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

// Unit boxes "near", "middle" and "far" on the z axis, made out of order.
class Raycasts : public ::testing::Test {
  protected:
    // The returned reference points at an object in the world, so it must not be used once that
    // object is destroyed.
    GameObject& Box(const char* name, float z) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({0, 0, z});
        go.AddComponent<BoxCollider>();
        return go;
    }

    // Overwrites the fixture's hits, so a test that reads distances from them gets those of the
    // latest call.
    std::vector<std::string> HitNames(const Ray& ray, float maxDistance, LayerMask mask,
                                      TriggerHits triggers = TriggerHits::Include) {
        // The same vector goes into call after call, so the expected names hold only if RaycastAll
        // drops the earlier results instead of appending to them.
        physics.RaycastAll(ray, maxDistance, mask, hits, triggers);
        std::vector<std::string> names;
        for (const RaycastHit& h : hits)
            names.push_back(h.collider->gameObject().name());
        return names;
    }

    // Members initialise in declaration order: the world must come before the physics reference
    // and the boxes, because Box() uses it.
    engine::World world;
    PhysicsSystem& physics = world.Use<PhysicsSystem>();
    GameObject& far = Box("far", 6);
    GameObject& near = Box("near", 2);
    GameObject& middle = Box("middle", 4);
    std::vector<RaycastHit> hits;
    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(Raycasts, FirstHitIsTheNearestAndAllHitsComeNearestFirst) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(kAlongZ, kFar, LayerMask::Everything(), hit));
    // Compares the collider itself, not just a name. The near box is centred on z = 2 with half a
    // unit on each side, so the ray enters at 1.5.
    EXPECT_EQ(hit.collider.Get(), near.GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    EXPECT_EQ(hit.point, (Vec3{0, 0, 1.5f}));

    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything()), (Names{"near", "middle", "far"}));
    EXPECT_FLOAT_EQ(hits[1].distance, 3.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 5.5f);

    // Seen from the other end the order turns round; a ray that passes beside sees nothing.
    Ray back{{0, 0, 10}, {0, 0, -1}};
    // From z = 10 the far box's front face is z = 6.5, giving 3.5, then 5.5 for the middle and 7.5
    // for the near one.
    EXPECT_EQ(HitNames(back, kFar, LayerMask::Everything()), (Names{"far", "middle", "near"}));
    // The boxes reach only x = 0.5, so a ray at x = 2 clears them.
    Ray beside{{2, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(physics.Raycast(beside, kFar, LayerMask::Everything(), hit));
    EXPECT_EQ(physics.RaycastAll(beside, kFar, LayerMask::Everything(), hits), 0);
}

TEST_F(Raycasts, MaxDistanceReachesTheEntryPointInclusive) {
    // The middle box's entry face is at 4 - 0.5 = 3.5, which a float holds exactly, so this limit
    // tests the equal case without rounding noise.
    EXPECT_EQ(HitNames(kAlongZ, 3.5f, LayerMask::Everything()), (Names{"near", "middle"}));
    EXPECT_EQ(HitNames(kAlongZ, 3.49f, LayerMask::Everything()), (Names{"near"}));
    // Stops short of the first face at 1.5, and the result is an empty list.
    EXPECT_EQ(HitNames(kAlongZ, 1.0f, LayerMask::Everything()), Names{});
}

TEST_F(Raycasts, DistancesAreInWorldUnitsWhateverTheDirectionLength) {
    // With a direction of length 10 the face at z = 1.5 lies at ray parameter 0.15; the reported
    // distance must still be 1.5.
    Ray longDirection{{0, 0, 0}, {0, 0, 10}};
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(longDirection, 2.0f, LayerMask::Everything(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    // A zero direction has no heading, so the cast must report a miss instead of dividing by its
    // length.
    EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, 0}}, kFar, LayerMask::Everything(), hit));
}

TEST_F(Raycasts, LayerMaskSelectsLayers) {
    // The near box stays on its default layer, which the masks below show to be neither 8 nor 31.
    middle.SetLayer(8);
    far.SetLayer(31);
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Layer(8)), (Names{"middle"}));
    // A raw bit mask converts to LayerMask, with layer n at bit n. The literals are unsigned
    // because layer 31 uses the top bit.
    EXPECT_EQ(HitNames(kAlongZ, kFar, 1u << 8 | 1u << 31), (Names{"middle", "far"}));
    EXPECT_EQ(HitNames(kAlongZ, kFar, ~(1u << 8)), (Names{"near", "far"}));
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Nothing()), Names{});
    RaycastHit hit;
    // The two boxes in front are filtered out by the mask and must not block the ray to the far
    // one.
    ASSERT_TRUE(physics.Raycast(kAlongZ, kFar, LayerMask::Layer(31), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "far");
}

TEST_F(Raycasts, DisabledCollidersAndInactiveObjectsAreNotSeen) {
    GameObject& holder = world.CreateObject("holder");
    // The far box goes under a holder so that it can be switched off through its parent; the other
    // two are switched off by their own collider and their own object.
    far.transform().SetParent(&holder.transform());
    near.GetComponent<BoxCollider>()->SetEnabled(false);
    middle.SetActive(false);
    holder.SetActive(false);
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything()), Names{});

    // Nothing ticks between switching back on and casting, so the change has to count at once.
    near.GetComponent<BoxCollider>()->SetEnabled(true);
    middle.SetActive(true);
    holder.SetActive(true);
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything()), (Names{"near", "middle", "far"}));
}

TEST_F(Raycasts, TriggersAreHitUnlessIgnored) {
    middle.GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything()), (Names{"near", "middle", "far"}));
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything(), TriggerHits::Ignore),
              (Names{"near", "far"}));
}

TEST_F(Raycasts, RayStartingInsideHitsAtItsOrigin) {
    // The middle box spans z = 3.5 to 4.5, so the origin is inside it. The near box lies behind
    // the ray and the far one further on.
    Ray fromInside{{0.2f, 0.1f, 4}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(fromInside, kFar, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "middle");
    EXPECT_FLOAT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, fromInside.origin);
}

TEST_F(Raycasts, CollidersAreCastAgainstWhereTheyAreNow) {
    // The tick lets physics see the old positions first; a pose kept from that step would still
    // list the near box first.
    world.Tick(kFrame);
    near.transform().SetPosition({0, 0, 9});  // moved after the physics step
    EXPECT_EQ(HitNames(kAlongZ, kFar, LayerMask::Everything()), (Names{"middle", "far", "near"}));
}

TEST_F(Raycasts, HitsReadAsNoneOnceTheirObjectIsRemoved) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(kAlongZ, kFar, LayerMask::Everything(), hit));
    // From here on the near reference is dangling. The hit's collider handle must notice the
    // removal by itself, and the next cast must pass through to the middle box.
    world.DestroyImmediate(near);
    EXPECT_FALSE(hit.collider);
    ASSERT_TRUE(physics.Raycast(kAlongZ, kFar, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "middle");
}

TEST(ColliderPose, ShapesFollowParentRotationScaleAndCentre) {
    // The same box on an object that stretches its local z by 4 and turns it onto world x, and
    // on an untransformed child of such an object: the two are placed by different paths.
    for (bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "on a child" : "on the turned object");
        engine::World world;
        PhysicsSystem& physics = world.Use<PhysicsSystem>();
        GameObject& turned = world.CreateObject("turned");
        turned.transform().SetPosition({0, 0, 10});
        turned.transform().SetRotation(Quat::AngleAxis(90, {0, 1, 0}));
        turned.transform().SetLocalScale({1, 1, 4});
        GameObject& holder = onChild ? world.CreateObject("box", &turned.transform()) : turned;
        // The local centre (0, 0, 1) is stretched to 4 along local z and turned onto world x, so
        // the box spans x = 2 to 6 and z = 9.5 to 10.5.
        holder.AddComponent<BoxCollider>(Vec3{0, 0, 1}, Vec3{1, 1, 1});  // world centre (4, 0, 10)

        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({{-10, 0, 10}, {1, 0, 0}}, kFar, LayerMask::Everything(), hit));
        EXPECT_NEAR(hit.distance, 12, 1e-4f);  // enters at x = 2: four long, centred on x = 4
        ASSERT_TRUE(physics.Raycast({{4, 0, 0}, {0, 0, 1}}, kFar, LayerMask::Everything(), hit));
        EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);  // one deep along z
        // Guards the centre offset: a box centred on the object itself would span x = -2 to 2 and
        // be hit here.
        EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, kFar, LayerMask::Everything(), hit));
    }
}

TEST(ColliderPose, SphereRadiusFollowsTheLargestScaleAxis) {
    engine::World world;
    PhysicsSystem& physics = world.Use<PhysicsSystem>();
    RaycastHit hit;
    GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition({0, 0, -10});
    // The largest factor, 3, is on y, across the ray, so the radius is 0.5 * 3 = 1.5 and the hit
    // comes at 10 - 1.5 = 8.5. Using the scale along the ray would give 9.
    ball.transform().SetLocalScale({1, 3, 2});
    ball.AddComponent<SphereCollider>(Vec3{}, 0.5f);
    ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, -1}}, kFar, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
}
