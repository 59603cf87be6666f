// The multiplier gauge: which range the pointer is in (boundaries, the needle's angle wrap), the
// sweep it starts with, stopping, and the range set-up helpers.
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/events/connection_list.hpp"
#include "game/ui/multiplier_bonus_panel.hpp"

using ::testing::ElementsAre;
using UI::MoveType;
using UI::MultipierBonusData;
using UI::MultiplierBonusPanel;

namespace {

// Builds a gauge with a movable pointer and notes what it reports: a value in changes for each
// range entered, and one in finals when the pointer is stopped.
struct Gauge : ::testing::Test {
    engine::World world;
    engine::Transform* pointer = nullptr;
    std::vector<float> changes, finals;
    engine::ConnectionList links;

    // Not started: the tests move the pointer themselves unless they tick.
    MultiplierBonusPanel& Make(MoveType type, engine::Vec2 range,
                               std::vector<MultipierBonusData> ranges) {
        // Linked before construction ends, so the panel has its pointer and ranges before anything
        // in it can run.
        world.BeginConstruction();
        auto& go = world.CreateObject("gauge");
        pointer = &world.CreateObject("pointer", &go.transform()).transform();
        auto& panel = go.AddComponent<MultiplierBonusPanel>();
        panel.Link({.moveType = type,
                    .moveRangePointer = range,
                    .pointer = *pointer,
                    .multiplierBonusDatas = std::move(ranges)});
        world.EndConstruction();
        links.Add(panel.OnChangeMultiplyValue.Subscribe([this](float v) { changes.push_back(v); }));
        links.Add(
            panel.OnGetFinalMultiplyValue.Subscribe([this](float v) { finals.push_back(v); }));
        return panel;
    }
    // Three ranges of 40 degrees cover the sweep from -60 to 60 with multipliers 1, 2 and 3.
    // Neighbours share their boundary, so -20 and 20 each lie in two ranges.
    MultiplierBonusPanel& Needle() {
        return Make(MoveType::LocalRotate, {-60, 60},
                    {{1, {-60, -20}}, {2, {-20, 20}}, {3, {20, 60}}});
    }
    void Angle(float degrees) { pointer->SetLocalEulerAngles({0, 0, degrees}); }
};

}  // namespace

// A check reports only a range that was not already the current one. At -50 the first is entered
// and -30 adds nothing; -20 enters the second, where -19 and 0 stay; 30 enters the third.
TEST_F(Gauge, TheNeedleEntersEachRangeOnceAndTheLaterWinsOnABoundary) {
    MultiplierBonusPanel& panel = Needle();
    for (float a : {-50.0f, -30.0f, -20.0f, -19.0f, 0.0f, 30.0f, 350.0f, 100.0f}) {
        Angle(a);
        panel.CheckCurrentMultiply();
    }
    // -20 is in both the first and the second range: the walk ends on the second. 350 degrees
    // reads as -10 (still the second range); 100 is outside every range and changes nothing.
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 2));
    EXPECT_EQ(panel.CurrentMultiplyValue(), 2);
}

// At 5 both ranges hold the pointer. Each check walks them in order: the first is not current, so
// it is entered, and then the second is entered for the same reason. The second is left as
// current, so the next check repeats both steps and two checks give four reports.
TEST_F(Gauge, APointerStayingOnASharedBoundaryAlternatesEveryCheck) {
    MultiplierBonusPanel& panel = Make(MoveType::LocalMove, {0, 10}, {{1, {0, 5}}, {2, {5, 10}}});
    pointer->SetLocalPosition({5, 0, 0});
    panel.CheckCurrentMultiply();
    panel.CheckCurrentMultiply();
    EXPECT_THAT(changes, ElementsAre(1, 2, 1, 2));
}

// The final value comes from the range the last check entered, here 3 for 30 degrees. No frame has
// run, so stopping reports it even though the sweep never began.
TEST_F(Gauge, StoppingReportsTheMultiplierOfTheRangeLastEntered) {
    MultiplierBonusPanel& panel = Needle();
    Angle(30);
    panel.CheckCurrentMultiply();
    panel.StopMovePointer();
    EXPECT_THAT(finals, ElementsAre(3));
}

TEST_F(Gauge, TheNeedleSweepsBothWaysUntilStopped) {
    MultiplierBonusPanel& panel = Needle();
    world.Tick(1.0 / 60);  // starts sweeping
    for (int i = 0; i < 120; ++i)
        world.Tick(1.0 / 60);
    // Up from -60 to 60 in a second and back down in the next one, 2 degrees a frame. On the way
    // down one frame sits exactly on -20, in both the first and the second range: the first is
    // entered and then the second, in that one check.
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 2, 1, 2, 1));
    panel.StopMovePointer();
    const float stoppedAt = pointer->localEulerAngles().z;
    // Half a second would carry a moving needle 60 degrees, far enough to show in the angle and to
    // enter another range.
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0 / 60);
    EXPECT_EQ(pointer->localEulerAngles().z, stoppedAt) << "the sweep is stopped";
    EXPECT_THAT(finals, ElementsAre(1));
    EXPECT_EQ(changes.size(), 7u) << "and so is the check";
}

// The sweep is 200 units wide and takes a second, so a frame moves the pointer 200 / 60, about
// 3.33 units. The start puts x at -100 whatever it was before, so the 40 set here is lost while y
// stays 7.
TEST_F(Gauge, ASliderMovesAlongItsLocalXFromTheStart) {
    Make(MoveType::LocalMove, {-100, 100}, {{1, {-100, 0}}, {5, {0, 100}}});
    pointer->SetLocalPosition({40, 7, 0});
    world.Tick(1.0 / 60);  // starts, and the sweep takes its first step
    EXPECT_NEAR(pointer->localPosition().x, -100 + 200.0 / 60, 1e-3);
    EXPECT_EQ(pointer->localPosition().y, 7) << "y is kept";
    for (int i = 0; i < 60; ++i)
        world.Tick(1.0 / 60);
    // The tolerance of 4 leaves room for a little over one frame's step around the turning point.
    EXPECT_NEAR(pointer->localPosition().x, 100, 4);
    EXPECT_THAT(changes, ElementsAre(1, 5));
}

// Starting from 60 and moving down 2 degrees a frame, the needle is at 58 after its first step.
// The move type is left at its default, which turns the pointer, and with no ranges there is
// nothing to enter.
TEST_F(Gauge, AnInverseNeedleStartsAtTheEnd) {
    world.BeginConstruction();
    auto& go = world.CreateObject("gauge");
    pointer = &world.CreateObject("pointer", &go.transform()).transform();
    go.AddComponent<MultiplierBonusPanel>().Link({.isInverseMove = true,
                                                  .moveRangePointer = {-60, 60},
                                                  .pointer = *pointer,
                                                  .multiplierBonusDatas = {}});
    world.EndConstruction();
    world.Tick(1.0 / 60);  // starts, and the sweep takes its first step
    EXPECT_NEAR(pointer->localEulerAngles().z, 60 - 120.0 / 60, 1e-3);
}

// Building the panel with an unknown type goes through; the refusal comes when the type is used,
// both on starting the sweep and on checking the ranges.
TEST_F(Gauge, AMoveTypeOutsideTheTwoIsRefused) {
    MultiplierBonusPanel& panel = Make(static_cast<MoveType>(7), {0, 1}, {});
    EXPECT_THROW(panel.StartMovePointer(), std::out_of_range);
    EXPECT_THROW(panel.CheckCurrentMultiply(), std::out_of_range);
}

// From -90 to 90, three ranges get 60 degrees each. From 10 to 50, the first range takes 30 and
// ends at 40, and the second is held at the sweep's end, which leaves it 10. A sweep of no width
// gives one range of no width.
TEST_F(Gauge, AverageValuesSplitsTheSweepAndLimitsToIt) {
    struct Case {
        engine::Vec2 sweep;
        int ranges;
        std::vector<engine::Vec2> expected;
    };
    for (const Case& c : {Case{{-90, 90}, 3, {{-90, -30}, {-30, 30}, {30, 90}}},
                          Case{{10, 50}, 2, {{10, 40}, {40, 50}}}, Case{{0, 0}, 1, {{0, 0}}}}) {
        // The ranges go in with default values, so the offsets checked below come from
        // AverageValues.
        MultiplierBonusPanel& panel =
            Make(MoveType::LocalRotate, c.sweep,
                 std::vector<MultipierBonusData>(static_cast<size_t>(c.ranges)));
        panel.AverageValues();
        ASSERT_EQ(panel.Ranges().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(panel.Ranges()[i].MinMaxOffset(), c.expected[i]) << c.sweep.y << " " << i;
            EXPECT_EQ(panel.Ranges()[i].GlobalRange(), c.sweep);
        }
    }
}

// The range added to an empty scale has a multiplier of 0, so it covers the sweep without giving a
// bonus value of its own.
TEST_F(Gauge, InitRangesGivesAnEmptyScaleOneRangeOverTheWholeSweep) {
    MultiplierBonusPanel& panel = Make(MoveType::LocalMove, {-30, 30}, {});
    panel.InitRanges();
    ASSERT_EQ(panel.Ranges().size(), 1u);
    EXPECT_EQ(panel.Ranges()[0].MinMaxOffset(), engine::Vec2(-30, 30));
    EXPECT_EQ(panel.Ranges()[0].MultiplyScoreValue(), 0);
}

TEST_F(Gauge, RecalculatingARangeFitsItsNeighboursToIt) {
    MultiplierBonusPanel& panel =
        Make(MoveType::LocalRotate, {-90, 90}, {{1, {-90, -30}}, {2, {-30, 30}}, {3, {30, 90}}});
    // Each range is given its panel first: Recalculate takes no arguments, yet has to reach the
    // neighbours and the sweep. The loop goes by reference so that the panel's own ranges are set
    // up, not copies.
    for (MultipierBonusData& r : panel.Ranges())
        r.Init(panel);
    auto& ranges = panel.Ranges();
    ranges[1].ChangeOffset({-40, 50});
    ranges[1].Recalculate();
    EXPECT_EQ(ranges[0].MinMaxOffset(), engine::Vec2(-90, -40)) << "the previous one gives way";
    EXPECT_EQ(ranges[2].MinMaxOffset(), engine::Vec2(50, 90)) << "so does the next";

    // The two sides are held differently. The lower edge may go down to the previous range's min,
    // -90, while the upper edge stops at the next one's min, 50, and not at its max of 90.
    ranges[1].ChangeOffset({-95, 95});  // past both neighbours
    ranges[1].Recalculate();
    EXPECT_EQ(ranges[1].MinMaxOffset(), engine::Vec2(-90, 50))
        << "held at the previous one's min, and at the next one's min";

    // This offset and the next are given with min above max. Only the outer edge is checked, as it
    // is tied to the sweep whatever was asked for.
    ranges[0].ChangeOffset({-10, -20});
    ranges[0].Recalculate();
    EXPECT_EQ(ranges[0].MinMaxOffset().x, -90) << "the first starts the sweep";
    ranges[2].ChangeOffset({60, 10});
    ranges[2].Recalculate();
    EXPECT_EQ(ranges[2].MinMaxOffset().y, 90) << "the last ends it";
}
