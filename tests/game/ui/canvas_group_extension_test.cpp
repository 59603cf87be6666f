/*
 * Checks the static helpers that fade a canvas group in and out and switch its touches. Show and
 * Hide take a duration, then a delay, and an optional callback for the end of the fade. The work
 * is done over later frames, so each test steps the world between its checks.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/ui/canvas_group_extension.hpp"
#include "support/run_seconds.hpp"

TEST(CanvasGroupExtension, NegativeTimesAreRejectedDurationFirstAndNothingAnimates) {
    engine::World world;
    auto& group = world.CreateObject("g").AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    struct Case {
        float duration, delay;
        const char* param;
    };
    // With both times negative the error names the duration, so that one is checked first; the
    // delay is named only when the duration is valid.
    for (Case c : {Case{-1, -1, "duration"}, Case{1, -1, "delay"}, Case{-0.5f, 0, "duration"}}) {
        try {
            CanvasGroupExtension::Show(group, c.duration, c.delay);
            ADD_FAILURE() << "accepted " << c.duration << ", " << c.delay;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.ParamName, c.param);
            EXPECT_NE(std::string(e.what()).find("Value cannot be negative"), std::string::npos);
        }
        EXPECT_THROW(CanvasGroupExtension::Hide(group, c.duration, c.delay), ArgumentError);
    }
    // A fade started despite the error would have moved the alpha from 0.5 by now.
    test::RunSeconds(world, 1);
    EXPECT_EQ(group.alpha(), 0.5f);
}

TEST(CanvasGroupExtension, HideKeepsTouchesUntilItsDelayThenFadesAndCallsBack) {
    engine::World world;
    auto& group = world.CreateObject("g").AddComponent<engine::CanvasGroup>();
    bool done = false;
    CanvasGroupExtension::Hide(group, 0.5f, 0.2f, [&] { done = true; });
    test::RunSeconds(world, 0.15);
    EXPECT_TRUE(group.interactable());
    EXPECT_EQ(group.alpha(), 1.0f);
    // At 0.25 s the 0.2 s delay is over: touches go off as the fade starts, and the callback waits
    // for its end at 0.7 s.
    test::RunSeconds(world, 0.1);
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_FALSE(done);
    test::RunSeconds(world, 0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(group.alpha(), 0.0f);

    CanvasGroupExtension::Show(group, 0.3f, 0, [&] { done = false; });
    test::RunSeconds(world, 0.2);
    EXPECT_FALSE(group.interactable()) << "interactive only at the end of the fade";
    test::RunSeconds(world, 0.2);
    EXPECT_TRUE(group.interactable());
    EXPECT_TRUE(CanvasGroupExtension::IsActive(group));
    EXPECT_FALSE(done);
    CanvasGroupExtension::Set(group, 0.999f, false, true);
    EXPECT_FALSE(CanvasGroupExtension::IsActive(group));
}
