// The first-play lesson driven through the engine's input on a fresh store, like a new player.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/board/tutorial/finger_follow.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"
#include "game/config/statistics.hpp"
#include "game/observation/game_sections.hpp"
#include "support/board_fixture.hpp"
#include "support/run_seconds.hpp"

using test::BoardFixture;
using test::RunSeconds;

namespace {

using Game::Scripts::Gameplay::FingerFollow;
using Step = Game::Scripts::Gameplay::TutorialController::Step;

// Base of the lesson tests: it finds the controller and the finger in the running world, turns
// figures and cells into the screen points where the finger should be, and plays the lesson up to
// a given step. The helpers that drop a figure expect play to have started, so the tests call
// PressPlay() first.
class Lesson : public BoardFixture {
  protected:
    TutorialController& tutorial() { return *world.FindFirstObjectOfType<TutorialController>(); }
    // The lookup passes true so that it also finds the finger while its object is inactive;
    // FingerShown() asks about a hidden finger and dereferences the result without a check.
    engine::GameObject& finger() {
        return world.FindFirstObjectOfType<FingerFollow>(true)->gameObject();
    }
    bool FingerShown() { return finger().activeInHierarchy(); }
    float FingerScale() { return finger().transform().localScale().x; }
    // Half the sum of the two corners of the screen rectangle is its middle, in the same screen
    // pixels that ScreenOf() gives, so the two can be compared directly.
    engine::Vec2 FingerCentre() {
        engine::Rect r = finger().GetComponent<engine::RectLayout>()->screenRect();
        return (r.min + r.max) * 0.5f;
    }
    // The offset is added in world space, before the projection to the screen, for both the tap
    // and the slide end. The finger is therefore measured against a point above the figure or
    // cell, not against its centre.
    engine::Vec3 Lift() const { return {0, content.tutorial.fingerLift, 0}; }
    // Where the finger taps: over the offered lesson figure.
    engine::Vec2 TapSpot(const FigureView& figure) {
        return ScreenOf(figure.transform().position() + Lift());
    }
    // Where it slides to: over the target cell.
    engine::Vec2 SlideEnd(Vector2Int c) {
        return ScreenOf(cell(c.x, c.y).transform().position() + Lift());
    }
    static float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }

    FigureView& FigureAt(std::size_t index) { return *pool().ActiveFigure()[index]; }
    FigureView& First() { return FigureAt(FigurePool::kFirstTutorialFigure); }
    FigureView& Second() { return FigureAt(FigurePool::kSecondTutorialFigure); }
    // Until the battle loop offers the next figure (a turn takes a few seconds at most).
    void WaitForOffer(const FigureView& figure) {
        // 60 ticks make a second, so the loop gives up after 1200 ticks, or 20 s. A figure that
        // never comes then fails the check below instead of hanging the test.
        for (int i = 0; i < 60 * 20 && Offered() != &figure; ++i)
            Tick();
        ASSERT_EQ(Offered(), &figure);
        Tick(30);  // its pop
    }
    template <class Pred>
    std::vector<Vector2Int> CellsWhere(Pred pred) {
        // Cells are collected column by column, in the order of the field. A test that expects
        // several cells should compare them without regard to order, as the one for the first drop
        // does.
        std::vector<Vector2Int> found;
        for (const auto& column : field().Cells())
            for (const auto& c : column)
                if (pred(*c))
                    found.push_back(c->Coordinate());
        return found;
    }
    // Blocked cells count as busy too, although no piece lies in them: after both lesson drops
    // this gives 6 pieces and 2 blocked cells, 8 in all.
    std::vector<Vector2Int> BusyCells() {
        return CellsWhere([](const CellView& c) { return c.IsBusy(); });
    }
    // While a lesson step is on, this is the single target cell, so it shows directly where the
    // lesson would accept a drop.
    std::vector<Vector2Int> AllowedCells() {
        return CellsWhere([](const CellView& c) { return c.IsAllowed(); });
    }
    // The state is the plain string "done" once the lesson is over, and otherwise an object with
    // the step's name and its target cell, which is null in the open step.
    nlohmann::json Snapshot() { return game::dev::TutorialState(world); }
    void FirstDrop() {
        DragOver(First(), {{2, 1}});
        ASSERT_EQ(tutorial().CurrentStep(), Step::SecondDelay);
    }
    // The 5 s are run in full after the second figure is offered. The delay started back at the
    // first drop, so it is over by then and the second drop meets the step that accepts it.
    void BothDrops() {
        FirstDrop();
        WaitForOffer(Second());
        RunSeconds(world, 5);
        DragOver(Second(), {{4, 1}});
        ASSERT_EQ(tutorial().CurrentStep(), Step::Open);
    }
};

constexpr float kNear = 2.0f;  // screen pixels

}  // namespace

// The finger gets two chances to appear: three seconds of waiting with a figure on offer, and a
// drag of that figure. The step must be Done as soon as play starts, before either of them.
TEST_F(Lesson, WithTheKeyStoredNothingOfTheLessonRuns) {
    Play();
    EXPECT_EQ(tutorial().CurrentStep(), Step::Done);
    EXPECT_EQ(Snapshot(), "done");
    RunSeconds(world, 3);
    EXPECT_FALSE(FingerShown());
    DragOver(*Offered(), {{0, 3}});
    EXPECT_FALSE(FingerShown());
}

TEST_F(Lesson, PlayShowsTheFingerPressingOverTheFirstFigureOnceASecond) {
    Boot();
    Settle();
    EXPECT_EQ(Snapshot()["step"], "waiting_for_play");
    EXPECT_FALSE(FingerShown());
    // The field is narrowed to the first target before Play is even clicked, while the lesson
    // still waits and the finger is hidden.
    EXPECT_THAT(AllowedCells(), ::testing::ElementsAre(Vector2Int{2, 1}));

    // Press times, in seconds after the click, of each press reaching its deepest point.
    input().PointerDown(0, test::Centre(gameWindow().PlayButton().gameObject()));
    // A frame passes between press and release, so the button sees them as two separate events.
    Tick();
    input().PointerUp(0, test::Centre(gameWindow().PlayButton().gameObject()));
    std::vector<double> presses;
    float last = 1;
    // In whole numbers 60 * 35 / 10 is 210, so the loop covers 3.5 s. Presses are due near 1, 2
    // and 3 s, and a fourth at 4 s falls outside, which is why exactly three are expected.
    for (int frame = 0; frame <= 60 * 35 / 10; ++frame) {
        Tick();
        const float scale = FingerScale();
        // Counts only the frame on which the scale comes down to 0.75. Going from 0.80 to 0.75
        // adds a press, staying at 0.75 does not, since last is then no longer above the limit.
        // The 1e-4 absorbs float rounding.
        if (scale <= 0.75f + 1e-4f && last > 0.75f + 1e-4f)
            presses.push_back(frame / 60.0);
        last = scale;
    }
    // A frame either way per step: each wait and each half of the press ends on a frame.
    ASSERT_EQ(presses.size(), 3u);
    // The first press may be off by about 0.04 s and each gap by about 0.06 s: a gap has a press
    // at both ends, so more frame roundings add up in it.
    EXPECT_NEAR(presses[0], 1.0, 2.5 / 60);
    for (std::size_t i = 1; i < presses.size(); ++i)
        EXPECT_NEAR(presses[i] - presses[i - 1], 1.0, 3.5 / 60) << "press " << i;
    EXPECT_EQ(Offered(), &First());
    EXPECT_TRUE(FingerShown());
    EXPECT_LT(Distance(FingerCentre(), TapSpot(First())), kNear);
    EXPECT_EQ(Snapshot(), (nlohmann::json{{"step", "first_tap"}, {"cell", {{"x", 2}, {"y", 1}}}}));
}

TEST_F(Lesson, HoldingTheFigureSlidesTheFingerToItsCellEveryTwoSeconds) {
    PressPlay();
    // The pointer goes down and is never released, so the slide repeats for the whole test. The
    // times below add up from here: 0.55, 1.9, 2.05 and 2.55 s.
    Down(OnFigure(First()));
    EXPECT_EQ(Snapshot()["step"], "first_slide");
    RunSeconds(world, 0.55);
    EXPECT_LT(Distance(FingerCentre(), SlideEnd({2, 1})), kNear) << "arrived after 0.5 s";
    RunSeconds(world, 1.35);  // 1.9 s: the press at the cell is over, the finger still there
    EXPECT_LT(Distance(FingerCentre(), SlideEnd({2, 1})), kNear);
    EXPECT_FLOAT_EQ(FingerScale(), 1.0f);
    RunSeconds(world, 0.15);  // 2.05 s: back at the figure, sliding again
    // At 2.05 s the second slide is only 0.05 s into its half second. The finger has already left
    // the figure a little, so the test asks which end is nearer instead of using kNear.
    EXPECT_LT(Distance(FingerCentre(), TapSpot(First())),
              Distance(FingerCentre(), SlideEnd({2, 1})));
    RunSeconds(world, 0.5);
    EXPECT_LT(Distance(FingerCentre(), SlideEnd({2, 1})), kNear);
}

// The settings panel stands the game still under its shade: the finger, drawn over the game's
// own buttons, must not point through the shade at a figure that cannot be taken meanwhile.
TEST_F(Lesson, TheFingerIsNotDrawnWhileTheSettingsPanelIsOpen) {
    PressPlay();
    // Looks for the finger among the elements the UI system collects. FingerShown() would not do
    // here, as it tells whether the object is active and not whether it is drawn.
    const auto drawn = [this] {
        for (const engine::UiElement& e : world.Use<engine::UiSystem>().CollectElements())
            if (&e.graphic->gameObject() == &finger())
                return true;
        return false;
    };
    // The same click opens the panel the first time and closes it the second. The held clock is
    // asserted after each click, so the drawing checks cannot pass with the panel in the wrong
    // state.
    const auto clickSettings = [this] {
        const engine::Vec2 at = test::Centre(gameWindow().SettingsButton().gameObject());
        input().PointerDown(0, at);
        Tick();
        input().PointerUp(0, at);
        RunSeconds(world, 0.5);
    };
    ASSERT_TRUE(drawn()) << "tapping over the first figure";
    clickSettings();
    ASSERT_TRUE(world.time().held()) << "the panel is open";
    EXPECT_FALSE(drawn());
    clickSettings();
    ASSERT_FALSE(world.time().held()) << "the panel is closed";
    EXPECT_TRUE(drawn());
}

TEST_F(Lesson, StepOneRefusesEveryReleaseButOnCellTwoOneAndGoesBackToTapping) {
    PressPlay();
    // Listening starts before the first drag, so a refused release that raised anything would be
    // noticed. The accepted drop at the end must then be the one entry in raised.
    Listen();
    // Cells where the figure would fit, and a release away from the field.
    const std::vector<Vector2Int> refused = {{0, 0}, {1, 1}, {3, 1}, {2, 2}, {0, 3}, {2, 0}};
    for (Vector2Int c : refused) {
        DragOver(First(), {c});
        EXPECT_TRUE(raised.empty()) << c.x << ", " << c.y;
        EXPECT_TRUE(BusyCells().empty()) << c.x << ", " << c.y;
        // The step is back at FirstTap as soon as the release is handled, so each refused cell
        // starts from the same state as the one before. The finger's place is looked at 0.3 s
        // later.
        EXPECT_EQ(tutorial().CurrentStep(), Step::FirstTap);
        RunSeconds(world, 0.3);
        EXPECT_LT(Distance(FingerCentre(), TapSpot(First())), kNear) << c.x << ", " << c.y;
    }
    // The seventh refusal is played by hand, because DragOver() takes cells and this release is
    // over none.
    Down(OnFigure(First()));
    MoveTo(OffTheField());
    Up(OffTheField());
    EXPECT_EQ(tutorial().CurrentStep(), Step::FirstTap);
    EXPECT_LT(Distance(FingerCentre(), TapSpot(First())), kNear);

    // The same figure is still accepted after all the refusals. Its anchor goes to (2, 1) and its
    // other two pieces to the right of it and to (2, 2).
    DragOver(First(), {{2, 1}});
    EXPECT_THAT(raised, ::testing::ElementsAre(false));
    EXPECT_THAT(BusyCells(), ::testing::UnorderedElementsAre(Vector2Int{2, 1}, Vector2Int{3, 1},
                                                             Vector2Int{2, 2}));
    EXPECT_FALSE(FingerShown());
    // The target moves to (4, 1) at once, although the finger stays away until the delay is over.
    EXPECT_THAT(AllowedCells(), ::testing::ElementsAre(Vector2Int{4, 1}));
    EXPECT_EQ(Snapshot(),
              (nlohmann::json{{"step", "second_delay"}, {"cell", {{"x", 4}, {"y", 1}}}}));
}

TEST_F(Lesson, TheSecondStepBeginsFiveRealSecondsAfterTheFirstDrop) {
    PressPlay();
    FirstDrop();
    // Game time runs at half speed: the delay still takes five seconds of real time.
    world.time().SetTimeScale(0.5f);
    // The checks at 4.9 and 5.1 s enclose the five-second mark. If the delay followed game time,
    // only about 2.5 s of it would have passed by then and the finger would still be hidden.
    RunSeconds(world, 4.9);
    EXPECT_FALSE(FingerShown());
    RunSeconds(world, 0.2);
    // Normal speed returns before the wait for the offer, since WaitForOffer() allows a fixed
    // number of ticks and a slowed battle would use up more of them.
    world.time().SetTimeScale(1);
    EXPECT_TRUE(FingerShown());
    WaitForOffer(Second());
    EXPECT_EQ(tutorial().CurrentStep(), Step::SecondTap);
    EXPECT_LT(Distance(FingerCentre(), TapSpot(Second())), kNear);

    DragOver(Second(), {{3, 3}});
    EXPECT_EQ(BusyCells().size(), 3u) << "the second step takes only (4, 1)";
    DragOver(Second(), {{4, 1}});
    EXPECT_EQ(BusyCells().size(), 6u + 2u) << "three more pieces, and the two blocked cells";
    EXPECT_EQ(Snapshot(), (nlohmann::json{{"step", "open"}, {"cell", nullptr}}));
    RunSeconds(world, 0.3);
    EXPECT_FALSE(FingerShown()) << "shrunk away";
    // A blocked cell has to be busy, not allowed and marked, yet show no piece. Each of these is
    // read by a different part of the game or seen by the player, so they are checked one by one.
    for (Vector2Int blocked : TutorialController::kBlockedCells) {
        const CellView& c = cell(blocked.x, blocked.y);
        EXPECT_TRUE(c.IsBusy());
        EXPECT_FALSE(c.IsAllowed());
        EXPECT_FALSE(c.FigureInCell().gameObject().activeSelf()) << "occupied, with no piece";
        EXPECT_TRUE(c.IsBlocked()) << "and it looks taken";
    }
    // The free cell (0, 4) is the counterpart: it carries no mark, and it is allowed again because
    // the open step no longer limits drops to one target.
    EXPECT_FALSE(cell(0, 4).IsBlocked());
    EXPECT_TRUE(cell(0, 4).IsAllowed());
}

TEST_F(Lesson, ALessonEndedBeforeTheDelayKeepsTheFingerAway) {
    PressPlay();
    FirstDrop();
    tutorial().TutorialCompleted();  // what the drag handler does after a second drop
    // 5.5 s reaches past the end of the delay begun by the first drop. When that delay runs out,
    // it must not bring the finger back into a lesson that has moved on to Open.
    RunSeconds(world, 5.5);
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(tutorial().CurrentStep(), Step::Open);
}

TEST_F(Lesson, AfterTheLessonEveryDropIsTestedLikeAnyLaterOne) {
    PressPlay();
    BothDrops();
    struct Case {
        std::size_t figure;
        Vector2Int at;
        bool lands;
    };
    // (2, 1) holds the first lesson figure and (1, 0) is blocked; three in a row from (3, 4)
    // leave the grid, from (0, 1) they reach (2, 1). Where the anchor is free, the highlight
    // shows the test's answer.
    const Case cases[] = {{kOneBlock, {2, 1}, false},
                          {kOneBlock, {1, 0}, false},
                          {kRowOfThree, {3, 4}, false},
                          {kRowOfThree, {0, 1}, false},
                          {kOneBlock, {0, 4}, true}};
    Listen();
    for (const Case& c : cases) {
        // Cleared for each case, so the size checked below counts this release alone.
        raised.clear();
        FigureView& figure = Offer(c.figure);
        // Counted anew each time and after the offer, so the check measures only what this drop
        // adds.
        const std::size_t before = BusyCells().size();
        Down(OnFigure(figure));
        MoveTo(OverCell(c.at.x, c.at.y));
        const CellView& anchor = cell(c.at.x, c.at.y);
        // The colour is checked for (3, 4), (0, 1) and (0, 4). The anchors (2, 1) and (1, 0) are
        // busy themselves, so for them only the refusal is tested.
        if (!anchor.IsBusy()) {
            EXPECT_EQ(ZoneColour(anchor),
                      c.lands ? content.board.field.freeColor : content.board.field.busyColor)
                << c.at.x << ", " << c.at.y;
        }
        Up(OverCell(c.at.x, c.at.y));
        EXPECT_EQ(raised.size(), c.lands ? 1u : 0u) << c.at.x << ", " << c.at.y;
        // One more busy cell is right only because the landing case uses a single block. A larger
        // figure that lands would need its own number of pieces here.
        EXPECT_EQ(BusyCells().size(), before + (c.lands ? 1 : 0)) << c.at.x << ", " << c.at.y;
        EXPECT_FALSE(FingerShown()) << "the finger does not come back";
        RunSeconds(world, 3);
    }
}

TEST_F(Lesson, OnlyWinningThePlayersFirstLevelStoresTheKeyAndRenewsTheField) {
    struct Case {
        const char* name;
        int playerLevel;
        bool win;
        bool stored;
    };
    const Case cases[] = {{"first level lost", 1, false, false},
                          {"first level won", 1, true, true},
                          {"second level won", 2, true, false}};
    for (const Case& c : cases) {
        // Each case has a session of its own, so neither a stored key nor a used field carries
        // over from the case before.
        test::GameSession s;
        // The player's level is written before Boot(), so the game already finds it in the store
        // when it starts.
        s.world.prefs().store().SetInt(Constants::PLAYER_LEVEL, c.playerLevel);
        s.Boot();
        s.Settle();
        s.Click(s.gameWindow().PlayButton());
        auto& t = *s.world.FindFirstObjectOfType<TutorialController>();
        // Two calls stand in for the two lesson drops: the first ends the first step, the second
        // opens the field and blocks its cells.
        t.TutorialCompleted();
        t.TutorialCompleted();  // the lesson's blocked cells are on the field
        if (c.win) {
            s.level().WinLevel();
        } else {
            s.level().LoseLevel();
        }
        s.Tick();
        // The field is asked for only after the level has ended, as a win that completes the
        // lesson brings a fresh one. In the other two cases (1, 0) must still be busy and marked.
        auto& f = s.manager().Field();
        EXPECT_EQ(s.world.prefs().store().HasKey(TutorialController::TUTORIALCOMPLITE), c.stored)
            << c.name;
        EXPECT_EQ(t.CurrentStep() == Step::Done, c.stored) << c.name;
        EXPECT_EQ(f.CellAt({1, 0})->IsBusy(), !c.stored) << c.name << ": a fresh field";
        EXPECT_EQ(f.CellAt({1, 0})->IsBlocked(), !c.stored) << c.name << ": its mark with it";
    }
}

// A restart during the second step keeps the lesson where it was: the figure that step waits for
// is offered again, so the player can always finish it (any other figure fits no allowed cell).
class LessonRestart : public Lesson, public ::testing::WithParamInterface<int> {};

TEST_P(LessonRestart, InTheSecondStepOffersTheSecondFigureAgain) {
    // The seed is set before play starts, so every figure drawn at random during the test follows
    // from it.
    world.random().Seed(static_cast<std::uint64_t>(GetParam()));
    PressPlay();
    ASSERT_EQ(Offered(), &First());
    DragOver(First(), {TutorialController::kFirstCell});
    WaitForOffer(Second());
    RunSeconds(world, TutorialController::kSecondStepDelay);
    ASSERT_EQ(tutorial().CurrentStep(), Step::SecondTap);

    Click(gameWindow().RestartButton());
    Settle();
    Click(gameWindow().PlayButton());
    // Half a second for the pop, with no wait for a later turn: the second figure has to be the
    // first one offered after the restart.
    Tick(30);
    ASSERT_EQ(Offered(), &Second()) << "the step's own figure, not a random one";
    EXPECT_EQ(tutorial().TargetCell(), TutorialController::kSecondCell);
    DragOver(Second(), {TutorialController::kSecondCell});
    EXPECT_TRUE(cell(4, 1).IsBusy()) << "the lesson's drop is taken";
    EXPECT_EQ(tutorial().CurrentStep(), Step::Open);
    RunSeconds(world, kTurnSeconds);
    EXPECT_NE(Offered(), nullptr) << "the level goes on";
    EXPECT_TRUE(raycast().IsCanTakeFigure());
}

// With one seed a random draw could happen to give the second figure and hide an error; each of
// the three seeds runs as a separate test.
INSTANTIATE_TEST_SUITE_P(Seeds, LessonRestart, ::testing::Values(7, 8, 11));
