#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

using engine::Camera;
using engine::Quat;
using engine::Vec3;

namespace {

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
    const Vec3 offsets[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {0.2f, 0.1f, 0.5f}};
    for (Vec3 o : offsets) {
        Vec3 p = c.cameraPosition + right * o.x + up * o.y + forward * o.z;
        Vec3 screen = camera.WorldToScreenPoint(p);
        EXPECT_NEAR(screen.z, o.z, 1e-3f);
        engine::Ray ray = camera.ScreenPointToRay(screen);
        float along = engine::Dot(p - ray.origin, ray.direction);
        Vec3 closest = ray.GetPoint(along);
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

}  // namespace
