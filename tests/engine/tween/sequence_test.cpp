/*
 * Plays sequences frame by frame and checks when their parts start, finish, loop or stop.
 * Callbacks write notes such as "a done@30" to the fixture's journal, so one comparison covers
 * both order and frame number. At 60 frames a second, 0.25 s is 15 frames, and the expected
 * numbers follow from that. Scales and positions are read as well, since a part can be silent and
 * still move its target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tween/tween_fixture.hpp"

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using ::testing::ElementsAre;
namespace tween = engine::tween;

namespace {

class TweenSequence : public test::TweenFixture {
  protected:
    engine::Transform& a = Make("a");
    engine::Transform& b = Make("b");
    engine::Transform& c = Make("c");
    engine::Transform& d = Make("d");

    // Scales the target to 2 and notes both its start and its end. The result is not yet part of a
    // sequence, so the caller can still add a delay.
    Tween Grow(engine::Transform& t, float seconds, const char* start, const char* done) {
        return tween::Scale(t, 2, seconds).OnStart(Note(start)).OnComplete(Note(done));
    }
};

}  // namespace

TEST_F(TweenSequence, AppendJoinInsertAndCallbacksFollowTheTimeline) {
    tweens.CreateSequence()
        .Append(Grow(a, 0.5f, "a start", "a done"))         // 0 .. 0.5
        .Join(Grow(b, 0.25f, "b start", "b done"))          // 0 .. 0.25
        .Append(Grow(c, 0.5f, "c start", "c done"))         // 0.5 .. 1
        .Insert(0.25f, Grow(d, 0.5f, "d start", "d done"))  // 0.25 .. 0.75
        .AppendCallback(Note("callback"))                   // 1
        .OnStart(Note("seq start"))
        .OnComplete(Note("seq done"));
    // The timeline is over at frame 60; the other 30 frames would show a callback that fired
    // twice. The inserted part ends at 0.75 s and so does not lengthen the sequence.
    Frames(90);
    // 15 frames are 0.25 s.
    EXPECT_THAT(journal, ElementsAre("seq start@1", "a start@1", "b start@1", "b done@15",
                                     "d start@15", "a done@30", "c start@30", "d done@45",
                                     "c done@60", "callback@60", "seq done@60"));
    EXPECT_EQ(c.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenSequence, DelaysOfTheSequenceAndOfItsPartsShiftThem) {
    tweens.CreateSequence()
        .Append(Grow(a, 0.25f, "a start", "a done").SetDelay(0.25f))
        .Join(Grow(b, 0.5f, "b start", "b done"))
        .SetDelay(0.25f)
        .OnComplete(Note("seq done"));
    // The sequence's delay moves everything by 15 frames. The first part waits 15 more of its own
    // and runs from 30 to 45, while the joined one runs from 15 to 45.
    Frames(60);
    EXPECT_THAT(journal,
                ElementsAre("b start@15", "a start@30", "a done@45", "b done@45", "seq done@45"));
}

TEST_F(TweenSequence, EndlessLoopRestartsFromItsStartAndNeverCompletes) {
    int passes = 0;
    Sequence sweep = tweens.CreateSequence()
                         .Append(tween::LocalMoveX(a, 1, 0.5f).SetEase(Ease::Linear))
                         .Append(tween::LocalMoveX(a, 0, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++passes; })
                         .SetLoops(-1)
                         .OnComplete(Note("done"));
    // One pass lasts 1 s, so 75 frames are a full pass plus 0.25 s, half of the next rise.
    Frames(75);
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4);
    // One long frame crosses two pass ends and lands a quarter into the next rise.
    world.Tick(2.0);
    EXPECT_EQ(passes, 3);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4);
    // Ten more passes, after which the sequence must still be active and its OnComplete not
    // called.
    Frames(600);
    EXPECT_TRUE(sweep.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, FiniteLoopsReplayEachPassFromItsStartThenCompleteOnce) {
    int passes = 0;
    tweens.CreateSequence()
        .AppendInterval(0.25f)
        .Append(tween::Scale(a, 2, 0.25f))
        .AppendCallback([&] { ++passes; })
        .SetLoops(2)
        .OnComplete(Note("done"));
    // A pass is 0.25 s of waiting and 0.25 s of growth, 30 frames in all.
    Frames(30);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(a.localScale(), Vec3(1, 1, 1));  // the next pass began: back to the start
    Frames(30);
    EXPECT_EQ(passes, 2);
    // After the last pass there is no rewind: the end value stays.
    EXPECT_EQ(a.localScale(), Vec3(2, 2, 2));
    EXPECT_THAT(journal, ElementsAre("done@60"));
}

TEST_F(TweenSequence, KillingCompletesEveryPartInOrderOrStopsThemAll) {
    Sequence finished = tweens.CreateSequence()
                            .Append(Grow(a, 0.5f, "a start", "a done"))
                            .AppendCallback(Note("callback"))
                            .Append(Grow(b, 0.5f, "b start", "b done"))
                            .OnComplete(Note("seq done"));
    Tween inner = Grow(c, 0.5f, "c start", "c done");
    Sequence stopped = tweens.CreateSequence().Append(inner).OnComplete(Note("stopped done"));
    Frames(10);
    // Drops the start notes of the first frame, leaving only what the two kills write.
    journal.clear();
    // Completing runs the rest of the timeline within this call, so even the part that had not
    // begun notes its start and its end on frame 10.
    finished.Kill(true);
    // A plain kill stops the part too, and neither of the two OnComplete notes is written.
    stopped.Kill();
    EXPECT_THAT(journal,
                ElementsAre("a done@10", "callback@10", "b start@10", "b done@10", "seq done@10"));
    EXPECT_EQ(b.localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(inner.IsActive());
    const Vec3 frozen = c.localScale();
    Frames(60);
    EXPECT_EQ(c.localScale(), frozen);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(TweenSequence, APartKilledFromItsOwnCallbackStaysOverOnLaterPasses) {
    Tween completing, stopping;
    // The callbacks capture these handles by reference and use them while the tween is updating,
    // so the handles must be assigned before the first frame and stay in scope.
    completing = tween::Scale(a, 2, 0.25f)
                     .OnUpdate([&] { completing.Kill(true); })
                     .OnComplete(Note("a done"));
    stopping =
        tween::Scale(b, 2, 0.25f).OnUpdate([&] { stopping.Kill(); }).OnComplete(Note("b done"));
    tweens.CreateSequence().Append(completing).Join(stopping).AppendInterval(0.25f).SetLoops(-1);
    Frames(1);
    const Vec3 stopped = b.localScale();
    // A pass is 30 frames. A part revived by a later pass would add another "a done" or change the
    // second scale.
    Frames(120);  // four more passes
    EXPECT_THAT(journal, ElementsAre("a done@1"));
    EXPECT_EQ(a.localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(b.localScale(), stopped);
}

TEST_F(TweenSequence, NestedSequencesEndSilentlyWithTheirTargetAndTheRestCompletes) {
    engine::GameObject& lost = world.CreateObject("lost");
    Sequence flight = tweens.CreateSequence();
    struct Icon {
        engine::Transform* t;
        const char* done;
    };
    for (Icon icon : {Icon{&a, "a arrived"}, Icon{&lost.transform(), "lost arrived"}}) {
        // Each inner sequence lasts 0.6 s, or 36 frames: the move outlasts the scale, which ends
        // at 0.1 + 0.2 = 0.3 s. Joined to the outer one, both play side by side.
        Sequence one = tweens.CreateSequence()
                           .Append(tween::Scale(*icon.t, 1.5f, 0.2f).SetDelay(0.1f))
                           .Join(tween::Move(*icon.t, {5, 5, 0}, 0.6f).SetEase(Ease::InBack))
                           .SetTarget(*icon.t)
                           .OnComplete(Note(icon.done));
        flight.Join(one);
    }
    flight.OnComplete(Note("all arrived"));
    Frames(10);
    // Destroying the target ends its sequence without the "lost arrived" note, and the outer
    // sequence still completes on frame 36.
    world.DestroyImmediate(lost);
    Frames(60);
    EXPECT_THAT(journal, ElementsAre("a arrived@36", "all arrived@36"));
    EXPECT_EQ(a.position(), Vec3(5, 5, 0));
}

TEST_F(TweenSequence, RefusesTweensAlreadyPlayingAndAdditionsOnceStarted) {
    engine::LogCapture log;
    Tween alone = tween::MoveX(a, 1, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    // The tween has already played a frame on its own, so it is refused. The interval of 1 s keeps
    // the sequence running for the second attempt below.
    Sequence late = tweens.CreateSequence().AppendInterval(1).Append(alone);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sequence"));
    Frames(1);
    // Without this the first warning would satisfy the second check.
    log.Clear();
    late.Append(tween::MoveX(b, 1, 0.5f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sequence"));
    Frames(30);
    // Both kept playing on their own.
    EXPECT_EQ(a.position().x, 1.0f);
    EXPECT_EQ(b.position().x, 1.0f);
}
