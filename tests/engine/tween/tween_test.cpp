/*
 * Covers the life of a tween inside the world's frame: when it starts, how delay, loops, easing
 * and time scale turn elapsed time into a value, and how it ends. Most tests feed a value into a
 * local variable through a setter and compare it after a known stretch of time. Frames steps in
 * sixtieths of a second, while direct calls of Tick give uneven steps that cross a delay or a pass
 * boundary. Callbacks write to the journal with their frame number, so both order and timing can
 * be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tween/tween_fixture.hpp"

using engine::Ease;
using engine::Tween;
using engine::World;
using ::testing::ElementsAre;
namespace tween = engine::tween;

namespace {

class Tweens : public test::TweenFixture {
  protected:
    engine::Transform& piece = Make("piece");
};

}  // namespace

TEST_F(Tweens, RunAfterUpdateBeforeLateUpdateStartThenUpdatesThenComplete) {
    world.CreateObject("clock").AddComponent<test::Recorder>(journal, "clock");
    // Plays one frame and drops its notes, so that the journal below begins with frame 2.
    Frames(1);
    journal.clear();
    // Two frames long: the tween starts and updates in frame 2, then updates and completes in
    // frame 3.
    tween::MoveX(piece, 2, 2 * test::kFrame)
        .SetEase(Ease::Linear)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnComplete(Note("complete"));
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("clock.Update", "start@2", "update@2", "clock.LateUpdate",
                                     "clock.Update", "update@3", "complete@3", "clock.LateUpdate",
                                     "clock.Update", "clock.LateUpdate"));
    EXPECT_EQ(piece.position().x, 2.0f);
}

TEST_F(Tweens, ReadTheStartValueWhenTheyStartAndChainedOnesStartNextFrame) {
    tween::MoveX(piece, 10, 1).SetEase(Ease::Linear);
    piece.SetLocalPosition({4, 0, 0});  // before the next tween phase: the tween starts here
    Frames(30);
    // Halfway from 4 to 10 is 7; a start value read at creation would have given 5.
    EXPECT_NEAR(piece.position().x, 7, 1e-4);

    Tween back;
    tween::Scale(piece, 2, test::kFrame).OnComplete([&] {
        // The callback runs during frame 31, and the tween it makes has to wait for frame 32 even
        // though the tween phase of frame 31 is still going on.
        back = tween::Scale(piece, 1, test::kFrame).OnStart(Note("back start"));
    });
    Frames(1);
    EXPECT_EQ(piece.localScale(), engine::Vec3(2, 2, 2));
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("back start@32"));
    EXPECT_EQ(piece.localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(Tweens, DelayHandsOnTheRestOfItsFrameAndZeroDurationEndsAtOnce) {
    // The -1 stands for a setter that has not been called, since no tween here yields it.
    float delayed = -1, instant = -1;
    tweens.Value(0.f, 1.f, 1, [&](float v) { delayed = v; }).SetEase(Ease::Linear).SetDelay(0.1f);
    tweens.Value(0.f, 5.f, 0, [&](float v) { instant = v; }).OnComplete(Note("instant done"));
    // Ends within the 0.1 s delay, so the delayed setter is not called at all, while the tween
    // without duration goes straight to its end value.
    world.Tick(0.05);
    EXPECT_EQ(delayed, -1);
    EXPECT_EQ(instant, 5);
    EXPECT_THAT(journal, ElementsAre("instant done@1"));
    world.Tick(0.25);
    EXPECT_NEAR(delayed, 0.2f, 1e-6);  // 0.3 s in, 0.1 s of it delay
}

TEST_F(Tweens, OvershootClampsToTheEndAndLoopsCarryItIntoTheNextPass) {
    float once = -1, looped = -1, endless = -1;
    tweens.Value(0.f, 1.f, 0.1f, [&](float v) { once = v; })
        .SetEase(Ease::Linear)
        .OnComplete(Note("once"));
    tweens.Value(0.f, 1.f, 0.1f, [&](float v) { looped = v; })
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnComplete(Note("looped"));
    Tween forever = tweens.Value(0.f, 1.f, 0.1f, [&](float v) { endless = v; })
                        .SetEase(Ease::Linear)
                        .SetLoops(-1)
                        .OnComplete(Note("endless"));
    // 0.25 s is two and a half passes of 0.1 s: the single tween stops at 1, the looping ones are
    // halfway through their third pass.
    world.Tick(0.25);
    EXPECT_EQ(once, 1.0f);
    EXPECT_NEAR(looped, 0.5f, 1e-5);
    EXPECT_NEAR(endless, 0.5f, 1e-5);
    // Brings the total to 0.35 s, past the 0.3 s that three passes take, so the looped tween ends
    // on its end value in frame 2.
    world.Tick(0.1);
    EXPECT_EQ(looped, 1.0f);
    EXPECT_THAT(journal, ElementsAre("once@1", "looped@2"));
    Frames(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Tweens, EndlessLoopsLandExactlyWhereTheRemainderOfTheirTimeSays) {
    // Steps within a pass, across one or many passes, onto a pass's end, and back over a
    // pass when the delay grows: each value is the remainder of the time, to the bit. The
    // shorter lengths pass more times than a pass count keeps exactly.
    struct Step {
        double seconds;
        float delay;
    };
    const Step steps[] = {{0.35, 0},    {0.01, 0},     {0.01, 0},    {0.09, 0},
                          {1.0, 0},     {0.1, 0},      {0.0625, 0},  {7.3, 0},
                          {0.2, 0.15f}, {0.01, 0.15f}, {0.2, 0.05f}, {100, 0.05f}};
    for (const float length : {0.1f, 1e-9f, 1e-30f}) {
        SCOPED_TRACE(length);
        // A new world for each length, so that the tween's time and the sum below both begin at
        // zero.
        engine::World w;
        float value = -1;
        Tween endless = engine::Tweens(w)
                            .Value(0.f, 1.f, length, [&](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .SetLoops(-1);
        double position = 0;
        for (const Step& step : steps) {
            endless.SetDelay(step.delay);
            w.Tick(step.seconds);
            // Sums the time step the world reports, because the comparison is exact and must rest
            // on the same time that the tween sees.
            position += w.time().deltaTime();
            SCOPED_TRACE(position);
            // For length 0.1 the ninth step brings the time to 9.1225 s; less the 0.15 s delay
            // that is 8.9725 s, a remainder of 0.0725 and a value of about 0.725.
            EXPECT_EQ(value, static_cast<float>(std::fmod(position - step.delay, length) / length));
        }
    }
}

TEST_F(Tweens, CustomEasesShapeTheValue) {
    float curved = -1, cubed = -1;
    // Out and back: the curve ends where it began, so the value does too.
    const engine::EaseCurve thereAndBack{{0, 0}, {0.5f, 1}, {1, 0}};
    tweens.Value(0.f, 8.f, 1, [&](float v) { curved = v; }).SetEase(thereAndBack);
    tweens.Value(0.f, 8.f, 1, [&](float v) { cubed = v; }).SetEase([](float t) {
        return t * t * t;
    });
    // At t = 0.5 the curve is at its peak, 1 * 8 = 8, and the cube gives 0.125 * 8 = 1.
    Frames(30);
    EXPECT_NEAR(curved, 8, 1e-3);
    EXPECT_NEAR(cubed, 1, 1e-3);
    Frames(30);
    EXPECT_EQ(curved, 0.0f);
    EXPECT_EQ(cubed, 8.0f);
}

TEST_F(Tweens, GameTimeFollowsTheTimeScaleUnscaledDoesNot) {
    float scaled = -1, unscaled = -1;
    tweens.Value(0.f, 1.f, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    tweens.Value(0.f, 1.f, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    world.time().SetTimeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(scaled, 0.5f, 1e-5);
    EXPECT_EQ(unscaled, 1.0f);
    // With a time scale of 0 frames still pass, but the scaled tween must hold its value.
    world.time().SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-5);
}

TEST_F(Tweens, IntegerAndGetterSetterValues) {
    std::vector<int> counter;
    // Floats near 100 million lie 8 apart, so a tween that went through float could not land on an
    // end that is 7 away.
    tweens.Value(100'000'000, 100'000'007, 0.5f, [&](int v) { counter.push_back(v); });
    float level = 0;
    tweens.Value([&] { return level; }, [&](float v) { level = v; }, 10.f, 1).SetEase(Ease::Linear);
    level = 4;  // read when the tween starts, not when it was made
    Frames(30);
    EXPECT_NEAR(level, 7, 1e-4);
    EXPECT_TRUE(std::is_sorted(counter.begin(), counter.end()));
    EXPECT_EQ(counter.back(), 100'000'007);  // exact beyond float precision
}

TEST_F(Tweens, RemovedTargetEndsSilentlyAtItsNextUpdate) {
    engine::GameObject& later = world.CreateObject("later");
    engine::GameObject& now = world.CreateObject("now");
    Tween move = tween::MoveX(later.transform(), 5, 1)
                     .OnUpdate(Note("move update"))
                     .OnComplete(Note("move done"));
    Tween value = tweens.Value(0.f, 1.f, 1, [](float) {}).SetTarget(now).OnComplete(Note("v"));
    Frames(1);
    journal.clear();
    // Destroy leaves the object in place until later in the frame, so its tween gets one more
    // update; DestroyImmediate takes it away before the tween phase.
    world.Destroy(later);  // still alive through this frame's tween phase
    world.DestroyImmediate(now);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("move update@2"));
    EXPECT_FALSE(value.IsActive());
    Frames(60);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(move.IsActive());
}

TEST(TweenHandle, EmptyOrOutlivingItsWorldReadsInactiveAndIgnoresCalls) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill(true);

    Tween orphan;
    {
        // The inner scope destroys the world while the handle lives on.
        World world;
        orphan = tween::Scale(world.CreateObject("x").transform(), 2, 1);
        EXPECT_TRUE(orphan.IsActive());
        EXPECT_FALSE(orphan.IsPlaying());  // not before its first tween phase
        world.Tick(test::kFrame);
        EXPECT_TRUE(orphan.IsPlaying());
    }
    EXPECT_FALSE(orphan.IsActive());
    // Setters on a dead handle must still return something to chain on, and the kill must not call
    // the completion.
    orphan.SetDelay(1).OnComplete([] {}).Kill(true);
}
