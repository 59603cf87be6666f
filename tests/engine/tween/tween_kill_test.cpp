/*
 * Pins down what ending a tween early does, by its handle or by its target. A plain kill leaves
 * the value where it is and calls nothing more, while a completing kill writes the end value and
 * then calls the completion callback. The tests step some frames, kill, and often step on to show
 * that nothing happens later. Notes in the journal carry the frame number, which shows when a
 * callback ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tween/tween_fixture.hpp"

using engine::Ease;
using engine::Tween;
using engine::Vec3;
using ::testing::ElementsAre;
namespace tween = engine::tween;

namespace {

class TweenKill : public test::TweenFixture {
  protected:
    engine::Transform& piece = Make("piece");
};

}  // namespace

TEST_F(TweenKill, WithoutCompletingNoFurtherValueNorCallback) {
    Tween t = tween::MoveX(piece, 10, 1).OnUpdate(Note("update")).OnComplete(Note("done"));
    Frames(10);
    const float x = piece.position().x;
    journal.clear();
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // already over: nothing
    Frames(60);
    EXPECT_EQ(piece.position().x, x);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenKill, CompletingJumpsToTheEndThenCallsCompletionOnce) {
    auto noteX = [this] { journal.push_back("done at " + std::to_string(piece.position().x)); };
    Tween running = tween::MoveX(piece, 10, 1).OnComplete(noteX);
    Frames(10);
    running.Kill(true);
    EXPECT_THAT(journal, ElementsAre("done at 10.000000"));

    // Still waiting for its delay, or endless: the end value all the same.
    tween::Scale(piece, 3, 1).SetDelay(5).Kill(true);
    EXPECT_EQ(piece.localScale(), Vec3(3, 3, 3));
    Tween endless = tween::LocalMoveY(piece, 2, 1).SetLoops(-1).OnComplete(Note("endless"));
    Frames(90);
    endless.Kill(true);
    EXPECT_EQ(piece.localPosition().y, 2.0f);
    Frames(10);
    // The kill follows frame 10 + 90, outside any tick, so the note still carries frame 100.
    EXPECT_THAT(journal, ElementsAre("done at 10.000000", "endless@100"));
}

TEST_F(TweenKill, CallbacksMayKillOrCompleteTheirOwnTween) {
    // Declared before the tweens are made because the callbacks capture them by reference and use
    // them later, during Frames.
    Tween a, b;
    a = tween::MoveX(piece, 10, 1).OnUpdate([&] { a.Kill(true); }).OnComplete(Note("a done"));
    b = tween::Scale(piece, 3, 1).OnStart([&] { b.Kill(); }).OnUpdate(Note("b update"));
    Frames(2);
    EXPECT_EQ(piece.position().x, 10.0f);
    // The kill in OnStart comes before the first value is written, so the scale is still 1 and no
    // update is noted.
    EXPECT_EQ(piece.localScale(), Vec3(1, 1, 1));
    EXPECT_THAT(journal, ElementsAre("a done@1"));
}

TEST_F(TweenKill, ByTargetReachesEveryTweenOfThatTargetOnly) {
    engine::Transform& other = Make("other");
    tween::MoveX(piece, 5, 1);
    tween::Scale(piece, 2, 1).SetDelay(0.5f);
    Tween onObject = tweens.Value(0.f, 1.f, 1, [](float) {}).SetTarget(piece.gameObject());
    Tween elsewhere = tween::MoveX(other, 5, 1);
    Frames(5);
    // Counts the move and the scale, which is still inside its 0.5 s delay after 5 frames.
    EXPECT_EQ(tween::KillTweensOf(piece), 2);
    EXPECT_TRUE(onObject.IsActive());  // tied to the object, not to its transform
    EXPECT_EQ(tween::KillTweensOf(piece.gameObject()), 1);
    const Vec3 at = piece.position();
    Frames(60);
    EXPECT_EQ(piece.position(), at);
    EXPECT_EQ(piece.localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(other.position().x, 5.0f);
    EXPECT_FALSE(elsewhere.IsActive());  // completed on its own
}

TEST_F(TweenKill, ByTargetCompletingLeavesTweensStartedByCompletionRunning) {
    Tween back;
    tween::Scale(piece, 1.25f, 0.25f).OnComplete([&] { back = tween::Scale(piece, 1, 0.25f); });
    Frames(3);
    // The count is 1 because the tween that the completion callback starts on the same target is
    // not swept up by this call.
    EXPECT_EQ(tween::KillTweensOf(piece, true), 1);
    EXPECT_EQ(piece.localScale(), Vec3(1.25f, 1.25f, 1.25f));
    EXPECT_TRUE(back.IsActive());
    Frames(15);
    EXPECT_EQ(piece.localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenKill, ByObjectSurvivesACompletionThatRemovesTheObject) {
    engine::GameObject& popup = world.CreateObject("popup");
    tween::Scale(popup.transform(), 0, 0.25f).OnComplete([&] { world.DestroyImmediate(popup); });
    Tween move = tween::MoveX(popup.transform(), 3, 1);
    // Completing the scale destroys the popup from inside the call, which must then stop without
    // touching the object again; hence 1 and not 2.
    EXPECT_EQ(tween::KillTweensOf(popup, true), 1);
    EXPECT_TRUE(move.IsActive());  // not reached: ends silently at its next update
    Frames(1);
    EXPECT_FALSE(move.IsActive());
}
