/*
 * Checks the tweens that change a transform's position, scale and rotation against values worked
 * out by hand. Each test starts a tween on the shared piece, steps the world with Frames and
 * compares the transform halfway and at the end. Sixty frames make one second here, so 15 frames
 * are half of a 0.5 s tween. Linear easing is set wherever a value on the way is checked, so that
 * it is a plain fraction of the path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tween/tween_fixture.hpp"

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

class TransformTweens : public test::TweenFixture {
  protected:
    engine::Transform& piece = Make("piece");
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Distance between two angles in degrees, the short way round.
float AngleGap(float a, float b) {
    // Folds the difference into 0..360 and takes the smaller arc: 359.9 against 0 gives d = 359.9
    // and a gap of 0.1.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace

TEST_F(TransformTweens, MoveInWorldOrParentSpaceSingleAxesLeaveTheOthersFree) {
    engine::Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale(2);
    // With false the piece keeps its local position, so it starts at the parent's origin, world
    // (10, 0, 0).
    piece.SetParent(&parent, false);

    tween::Move(piece, {14, 2, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(piece.position(), {12, 1, 0});
    Frames(15);
    ExpectNear(piece.position(), {14, 2, 0});
    // World 14 is (14 - 10) / 2 = 2 in the parent's space, and world y 2 is 1.
    ExpectNear(piece.localPosition(), {2, 1, 0});

    // Two single-axis tweens at once: each owns one axis.
    tween::LocalMoveX(piece, -1, 0.5f);
    tween::LocalMoveZ(piece, 3, 0.25f);
    tween::MoveY(piece, 0, 0.5f);
    Frames(30);
    EXPECT_EQ(piece.localPosition().x, -1.0f);
    EXPECT_EQ(piece.localPosition().z, 3.0f);
    EXPECT_NEAR(piece.position().y, 0, 1e-5);
}

TEST_F(TransformTweens, JumpFollowsTheLineWithHopsOfItsPowerAndLandsExactly) {
    const Vec3 end{4, 2, 0};
    tween::Jump(piece, end, 3, 1, 1).SetEase(Ease::Linear);
    float highest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        float line = piece.position().x / 2;  // the straight line rises 1 per 2 along x
        highest = std::max(highest, piece.position().y - line);
        if (frame == 30)
            ExpectNear(piece.position(), {2, 1 + 3, 0});
    }
    EXPECT_NEAR(highest, 3, 1e-4);
    EXPECT_EQ(piece.position(), end);

    // Two hops: apexes at a quarter and three quarters, back on the line halfway.
    tween::Jump(piece, {0, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Frames(15);
    // A quarter of the way from (4, 2) to the origin is (3, 1.5), with the hop's full height of 1
    // on top.
    ExpectNear(piece.position(), {3, 1.5f + 1, 0});
    Frames(15);
    ExpectNear(piece.position(), {2, 1, 0});
    Frames(30);
    EXPECT_EQ(piece.position(), Vec3(0, 0, 0));
}

TEST_F(TransformTweens, ScaleUniformOrPerAxis) {
    tween::Scale(piece, 0.75f, 0.25f);
    Frames(15);
    EXPECT_EQ(piece.localScale(), Vec3(0.75f, 0.75f, 0.75f));
    tween::Scale(piece, Vec3{1, 2, 3}, 0.25f).SetEase(Ease::Linear);
    Frames(8);
    EXPECT_GT(piece.localScale().z, piece.localScale().y);
    Frames(7);
    EXPECT_EQ(piece.localScale(), Vec3(1, 2, 3));
}

TEST_F(TransformTweens, RotateZTakesTheShorterWayAndKeepsXAndY) {
    struct Case {
        float from, to, halfway;
    };
    // 350 to 10 passes through 0 instead of going back 340 degrees; 0 to 270 goes down 90 and so
    // is at 315 halfway.
    const Case cases[] = {{350, 10, 0}, {10, 350, 0}, {0, 270, 315}, {90, 180, 135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        piece.SetLocalEulerAngles({0, 0, c.from});
        tween::LocalRotateZ(piece, c.to, 1).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_LT(AngleGap(piece.localEulerAngles().z, c.halfway), 1e-2f);
        Frames(30);
        EXPECT_LT(AngleGap(piece.localEulerAngles().z, c.to), 1e-2f);
    }
    // Both other angles, so their order of composition shows too.
    piece.SetLocalEulerAngles({30, 20, 0});
    tween::LocalRotateZ(piece, 45, 0.5f);
    Frames(30);
    const Vec3 e = piece.localEulerAngles();
    EXPECT_LT(AngleGap(e.x, 30), 1e-2f);
    EXPECT_LT(AngleGap(e.y, 20), 1e-2f);
    EXPECT_LT(AngleGap(e.z, 45), 1e-2f);
}
