/*
 * Checks that a camera's mapping from world to screen agrees with its mapping from screen to ray,
 * and that a kept projection never goes stale. The first test runs once per pose and projection
 * kind, projecting points and casting a ray back through the resulting pixel. The second changes
 * one input at a time on a single camera and compares it with a newly made camera given the same
 * values.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

using engine::Camera;
using engine::Quat;
using engine::Vec3;

namespace {

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct RoundTripCase {
    const char* name;
    bool orthographic;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
};

class CameraRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The point drawn at a pixel must be the point a ray through that pixel hits: both directions
// of the projection have to agree for every camera pose and kind.
TEST_P(CameraRoundTrip, RayThroughProjectedPointPassesThroughIt) {
    const RoundTripCase& c = GetParam();
    engine::World world;
    // Width and height differ, so mixing them up in either direction would show.
    world.screen().SetSize(720, 1280);
    auto& go = world.CreateObject("camera");
    go.transform().SetPosition(c.cameraPosition);
    go.transform().SetRotation(Quat::Euler(c.cameraEuler));
    auto& camera = go.AddComponent<Camera>();
    camera.orthographic = c.orthographic;
    camera.orthographicSize = 6;

    const Vec3 forward = go.transform().forward();
    const Vec3 right = go.transform().right();
    const Vec3 up = go.transform().up();
    // Offsets are right, up and forward in the camera's own axes; the forward part stays positive
    // to keep the points in front.
    const Vec3 offsets[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {0.2f, 0.1f, 0.5f}};
    for (Vec3 o : offsets) {
        Vec3 p = c.cameraPosition + right * o.x + up * o.y + forward * o.z;
        Vec3 screen = camera.WorldToScreenPoint(p);
        // Depth is measured along the forward axis, not straight to the point: the offset (-3, 4,
        // 20) must give 20, not its length of about 20.6.
        EXPECT_NEAR(screen.z, o.z, 1e-3f);
        engine::Ray ray = camera.ScreenPointToRay(screen);
        // The dot product gives the distance to the closest point on the ray as long as the
        // direction has unit length.
        float along = engine::Dot(p - ray.origin, ray.direction);
        Vec3 closest = ray.GetPoint(along);
        // A ray pointing the opposite way lies on the same line and would pass the distance check
        // alone.
        EXPECT_GT(along, 0) << "point behind the ray origin";
        EXPECT_NEAR(engine::Distance(closest, p), 0, 1e-3f) << o.x << "," << o.y << "," << o.z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraRoundTrip,
    testing::Values(RoundTripCase{"PerspectiveLookingDown", false, {0, 10, -8}, {50, 0, 0}},
                    RoundTripCase{"PerspectiveTurned", false, {3, 2, 1}, {10, 35, 5}},
                    RoundTripCase{"OrthographicLookingDown", true, {0, 10, -8}, {50, 0, 0}},
                    RoundTripCase{"OrthographicTurned", true, {-4, 1, 2}, {0, 200, 15}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// The projection is kept between calls: every input must still show in the next one, the same
// as from a camera that never projected before.
TEST(CameraProjection, FollowsEveryChangeAfterAProjectionWasKept) {
    engine::World world;
    world.screen().SetSize(720, 1280);
    auto& parent = world.CreateObject("rig");
    auto& go = world.CreateObject("camera", &parent.transform());
    go.transform().SetLocalPosition({0, 2, -10});
    auto& camera = go.AddComponent<Camera>();
    const Vec3 point{1, 1, 3};

    struct Change {
        const char* what;
        // Plain function pointers cannot capture, so the world, rig and camera are handed in.
        void (*apply)(engine::World&, engine::GameObject& rig, Camera&);
    };
    // Changes add up from row to row and their order matters: the field of view is changed while
    // the camera is still in perspective, and the orthographic size only after the switch, since
    // otherwise the point would not move.
    const Change changes[] = {
        {"parent moved",
         [](engine::World&, engine::GameObject& rig, Camera&) {
             rig.transform().SetPosition({0.5f, 0, 0});
         }},
        {"camera turned", [](engine::World&, engine::GameObject&,
                             Camera& c) { c.transform().SetLocalRotation(Quat::Euler(5, 10, 0)); }},
        {"field of view",
         [](engine::World&, engine::GameObject&, Camera& c) { c.fieldOfView = 40; }},
        {"screen size",
         [](engine::World& w, engine::GameObject&, Camera&) { w.screen().SetSize(1080, 1920); }},
        {"orthographic",
         [](engine::World&, engine::GameObject&, Camera& c) { c.orthographic = true; }},
        {"orthographic size",
         [](engine::World&, engine::GameObject&, Camera& c) { c.orthographicSize = 9; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Projecting just before the change makes sure there is a kept projection that could be
        // stale.
        const Vec3 before = camera.WorldToScreenPoint(point);
        change.apply(world, parent, camera);
        // A camera made now with the same values projects from scratch.
        auto& fresh = world.CreateObject("fresh").AddComponent<Camera>();
        // The new camera has no parent, so it takes the world pose, which already includes the
        // rig's movement.
        fresh.transform().SetPosition(go.transform().position());
        fresh.transform().SetRotation(go.transform().rotation());
        fresh.fieldOfView = camera.fieldOfView;
        fresh.orthographic = camera.orthographic;
        fresh.orthographicSize = camera.orthographicSize;
        const Vec3 after = camera.WorldToScreenPoint(point);
        // Without this, a change that had no effect on the point would let the next comparison
        // pass without testing anything.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, fresh.WorldToScreenPoint(point));
        world.DestroyImmediate(fresh.gameObject());
    }
}

}  // namespace
