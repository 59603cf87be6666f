// Level analytics: the counters kept across runs, the loop and random flags, the exact log
// lines and the events that reach the analytics sink.
#include <gmock/gmock.h>

#include "engine/storage/prefs.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/level_length_timer.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/publishing/unique_persistent_root.hpp"
#include "publishing_world.hpp"
#include "storage/scratch_dir.hpp"

using engine::Prefs;
using Nimbrel::Scripts::AnalyticsService;
using Nimbrel::Scripts::LevelLengthTimer;
using Nimbrel::Scripts::MyAnalyticsManager;
using ::testing::ElementsAre;

namespace {

// One folder per test, shared by every world the test opens, so a second PublishingWorld on the
// same path reads what the first one saved.
struct Analytics : ::testing::Test {
    engine::ScratchDir dir;
    // The tests act through the static MyAnalyticsManager calls and read the counters back here,
    // from the service that belongs to the given world.
    AnalyticsService& Service(test::PublishingWorld& run) {
        return run.world.Use<AnalyticsService>();
    }
};

}  // namespace

TEST_F(Analytics, FirstAndSecondRunCountSessionsAndLevelsOnFromTheStore) {
    {
        // The block ends the first run: its world and its prefs binding are gone before the second
        // world opens the same folder.
        test::PublishingWorld run(dir.Path());
        run.Build();
        run.Tick();
        // The fallback of -1 tells a key that was never written from a stored count, here and in
        // the checks below.
        EXPECT_EQ(Prefs::GetInt("Analytics_SessionCounter", -1), 1);
        EXPECT_THAT(run.sink.Names(), ElementsAre("session_first", "session_start"));

        MyAnalyticsManager::SetUniqueLevelsCount(3);
        // The first level name ever seen moves the incremental number from 0 to 1. With 3 unique
        // levels the loop is still the first.
        MyAnalyticsManager::LevelStart("0", "default", "easy");
        EXPECT_EQ(Service(run).LevelIncrementalNumber(), 1);
        EXPECT_EQ(Service(run).TotalLevelStartCounter(), 1);
        EXPECT_EQ(Service(run).LevelLoop(), 1);
        // The same name as the start before it, so only the total goes up: the incremental number
        // stays 1 while the total becomes 2.
        MyAnalyticsManager::LevelStart("0", "default", "easy");  // a retry
        EXPECT_EQ(Service(run).LevelIncrementalNumber(), 1);
        EXPECT_EQ(Service(run).TotalLevelStartCounter(), 2);
        MyAnalyticsManager::LevelStart("1", "default", "easy");
        // Read through Prefs, not the service, to show that a start also writes its counters and
        // the level name to the store.
        EXPECT_EQ(Prefs::GetInt("Analytics_LevelIncrementalNumber", -1), 2);
        EXPECT_EQ(Prefs::GetInt("Analytics_TotalLevelStartCounter", -1), 3);
        EXPECT_EQ(Prefs::GetString("Analytics_LevelPreviousNumber"), "1");
        // The save is checked because the second run has nothing but the folder to read its
        // counters from.
        EXPECT_TRUE(run.store.Save());
    }
    test::PublishingWorld second(dir.Path());
    second.Build();
    second.Tick();
    EXPECT_EQ(Prefs::GetInt("Analytics_SessionCounter", -1), 2);
    EXPECT_THAT(second.sink.Names(), ElementsAre("session_start"));
    // The name matches the stored previous name "1", so it counts as a retry even across runs: the
    // incremental number stays 2 and the total goes from 3 to 4.
    MyAnalyticsManager::LevelStart("1", "default", "easy");  // the level the first run ended on
    EXPECT_EQ(Service(second).LevelIncrementalNumber(), 2);
    EXPECT_EQ(Service(second).TotalLevelStartCounter(), 4);
    MyAnalyticsManager::LevelStart("2", "default", "easy");
    EXPECT_EQ(Service(second).LevelIncrementalNumber(), 3);
}

TEST_F(Analytics, OnlyTheFirstPublishingRootCountsTheSessionAndSurvives) {
    test::PublishingWorld run(dir.Path());
    run.Build();
    // No frame runs between the two builds, so the world holds two copies of the publishing
    // objects until one of them gives way.
    run.Build();  // as if the game scene were built again
    run.Tick();
    int roots = 0;
    // The comparison adds 1 for each root with the publishing name and 0 for the others.
    for (engine::GameObject* root : run.world.scenes().SurvivorScene().rootObjects())
        roots += root->name() == "[Publishing]";
    EXPECT_EQ(roots, 1) << "the later copy is removed whole";
    EXPECT_EQ(run.world.ObjectCount(), 2u)
        << "the root and the rating manager's object; the consent manager removed its own";
    // Had the removed copy counted a session too, this would read 2.
    EXPECT_EQ(Prefs::GetInt("Analytics_SessionCounter", -1), 1);
    EXPECT_THAT(run.sink.Names(), ElementsAre("session_first", "session_start"));
}

TEST_F(Analytics, StoredCountersBelowZeroStartAgainFromZero) {
    test::PublishingWorld run(dir.Path());
    // Set after the world is made, since its binding ties Prefs to this store, and before Build,
    // so that start-up finds the bad values.
    Prefs::SetInt("Analytics_SessionCounter", -4);
    Prefs::SetInt("Analytics_LevelIncrementalNumber", -9);
    run.Build();
    run.Tick();
    // -4 is taken as 0 and then counted up to 1, not to -3. The run therefore also passes for the
    // first one and sends "session_first".
    EXPECT_EQ(Prefs::GetInt("Analytics_SessionCounter", -1), 1);
    EXPECT_THAT(run.sink.Names(), ElementsAre("session_first", "session_start"));
    MyAnalyticsManager::LevelStart("5", "default", "easy");
    EXPECT_EQ(Service(run).LevelIncrementalNumber(), 1);
}

// One row: the settings before a level start, then the numbers and flags expected after it.
struct LoopCase {
    int uniqueLevels;
    bool randomizer;
    int incrementalNumber;  // after the start
    int loop;
    bool random;
};

class LevelLoop : public Analytics, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LevelLoop, FollowsTheIncrementalNumberAndTheUniqueLevelCount) {
    const LoopCase& c = GetParam();
    test::PublishingWorld run(dir.Path());
    // The start adds one, so the store holds one less than the row wants. The stored name
    // "earlier" differs from "7", which makes the start a new level and not a retry.
    Prefs::SetInt("Analytics_LevelIncrementalNumber", c.incrementalNumber - 1);
    Prefs::SetString("Analytics_LevelPreviousNumber", "earlier");
    run.Build();
    run.Tick();
    MyAnalyticsManager::SetUniqueLevelsCount(c.uniqueLevels);
    MyAnalyticsManager::SetLevelsRandomizer(c.randomizer);
    MyAnalyticsManager::LevelStart("7", "default", "easy");
    EXPECT_EQ(Service(run).LevelIncrementalNumber(), c.incrementalNumber);
    EXPECT_EQ(Service(run).LevelLoop(), c.loop);
    EXPECT_EQ(Service(run).LevelRandom(), c.random);
    EXPECT_TRUE(run.log.Contains("levelLoop: " + std::to_string(c.loop) + " levelDiff: easy" +
                                 " levelRandom: " + (c.random ? "True" : "False")));
}

// The loop is 1 plus the incremental number divided by the unique count, rounded down: 19/20 gives
// 1, 20/20 gives 2. Random needs the randomizer and a number above the count, so 20 is still false
// and 21 is true. With one unique level and the largest int the sum would overflow, and the loop
// is expected to stay at that int. A unique count of 0 must not be divided by: the loop is 1.
INSTANTIATE_TEST_SUITE_P(Analytics, LevelLoop,
                         ::testing::Values(LoopCase{20, true, 19, 1, false},
                                           LoopCase{20, true, 20, 2, false},
                                           LoopCase{20, true, 21, 2, true},
                                           LoopCase{20, false, 21, 2, false},
                                           LoopCase{1, true, 2147483647, 2147483647, true},
                                           LoopCase{0, true, 3, 1, true}));

TEST_F(Analytics, LogLinesReadAsWritten) {
    test::PublishingWorld run(dir.Path());
    // No previous name is stored, so level "12" is new: 20 becomes 21, the total 30 becomes 31,
    // and the loop is 21/20 + 1 = 2.
    Prefs::SetInt("Analytics_LevelIncrementalNumber", 20);
    Prefs::SetInt("Analytics_TotalLevelStartCounter", 30);
    run.Build();
    run.Tick();
    MyAnalyticsManager::SetUniqueLevelsCount(20);
    // Called before the start on purpose: the random flag passed here has to show up in that
    // start's log line.
    MyAnalyticsManager::LevelRestart(true);
    MyAnalyticsManager::LevelStart("12", "default", "hard");
    // Two and a half seconds are logged as "time: 2", because the timer gives whole seconds.
    run.RunSeconds(2.5);
    // Progress comes first and score second. In the expected line "Result" follows the progress
    // with no space between them, and the match is exact.
    MyAnalyticsManager::LevelFailed(40, 7);
    // No frame runs between this start and the win, so the win logs "time: 0". Its progress of 100
    // is not passed in by the caller.
    MyAnalyticsManager::LevelStart("13", "default", "easy");
    MyAnalyticsManager::LevelWin(9);

    EXPECT_TRUE(run.log.Contains(
        "Analytics - LevelStart: currentLevel: 21 levelName: 12 totalLevelsPlayed: 31 "
        "levelLoop: 2 levelDiff: hard levelRandom: True"));
    // The restart's random flag went with that start; the start cleared the restart too.
    EXPECT_TRUE(run.log.Contains(
        "Analytics - LevelFailed: currentLevel: 21 levelName: 12 totalLevelsPlayed: 31 "
        "levelDiff: hard levelLoop: 2 levelRandom: False score: 7 time: 2 progress: 40"
        "Result: lose"));
    EXPECT_TRUE(run.log.Contains(
        "Analytics - LevelWin: currentLevel: 22 levelName: 13 totalLevelsPlayed: 32 score: 9 "
        "time: 0 progress: 100 levelDiff: easy"));
}

TEST_F(Analytics, ARestartBeforeTheFailureIsReportedAsARestart) {
    test::PublishingWorld run(dir.Path());
    run.Build();
    run.Tick();
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    // The order decides the result: a restart after the start turns the failure into "restart",
    // while one before the start is cleared by it and the failure reads "lose".
    MyAnalyticsManager::LevelRestart(false);
    MyAnalyticsManager::LevelFailed(0, 0);
    EXPECT_TRUE(run.log.Contains("progress: 0Result: restart"));
}

TEST_F(Analytics, OutcomesReachTheSinkWithTheLevelLength) {
    test::PublishingWorld run(dir.Path());
    run.Build();
    run.Tick();
    // Drops the session events of start-up, so that the list begins with the first level start.
    run.sink.events.clear();
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    run.RunSeconds(3.5);
    EXPECT_EQ(LevelLengthTimer::Value(), 3.0f) << "whole seconds of game time";
    MyAnalyticsManager::LevelWin(0);
    run.RunSeconds(2);
    EXPECT_EQ(LevelLengthTimer::Value(), 3.0f) << "stopped at the finish, and kept";
    MyAnalyticsManager::LevelRestart(false);
    MyAnalyticsManager::LevelStart("1", "default", "easy");
    EXPECT_EQ(LevelLengthTimer::Value(), 0.0f);
    run.RunSeconds(1.2);
    MyAnalyticsManager::LevelFailed(10, 0);

    using E = test::RecordingSink::Event;
    const nlohmann::json none = nlohmann::json::object();
    // The ids are incremental numbers, not the level names "0" and "1". The start events write
    // "Level 1" with a space, the outcomes "Level1" without. The restart still carries id 1
    // because it comes before the second start, and 1.2 seconds are sent as 1.0.
    const std::vector<E> expected = {
        {"progression", {{"status", "start"}, {"name", "Level 1"}}},
        {"progression", {{"status", "complete"}, {"name", "Level1"}}},
        {"design", {{"name", "Levels:Duration:1"}, {"value", 3.0}}},
        {"level_completed", {{"level_id", 1}}},
        {"level_restart", {{"level_id", 1}}},
        {"progression", {{"status", "start"}, {"name", "Level 2"}}},
        {"progression", {{"status", "fail"}, {"name", "Level2"}}},
        {"design", {{"name", "Levels:Duration:2"}, {"value", 1.0}}},
        {"level_failed", {{"level_id", 2}}},
    };
    // Stops the test on a wrong count, since the loop below indexes both lists up to the expected
    // size.
    ASSERT_EQ(run.sink.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.sink.events[i].name, expected[i].name) << i;
        EXPECT_EQ(run.sink.events[i].properties, expected[i].properties) << i;
    }
}

TEST_F(Analytics, TheLevelTimerCountsOnlyWhileEnabled) {
    test::PublishingWorld run(dir.Path());
    run.Build();
    run.Tick();
    LevelLengthTimer& timer = *run.world.FindFirstObjectOfType<LevelLengthTimer>();
    // While the timer is off, a start followed by two seconds of frames must leave the value at 0.
    timer.SetEnabled(false);
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    run.RunSeconds(2);
    EXPECT_EQ(LevelLengthTimer::Value(), 0.0f);
    timer.SetEnabled(true);
    // Starts the same level again with the timer on, so the count runs from 0 to 2.
    MyAnalyticsManager::LevelStart("0", "default", "easy");
    run.RunSeconds(2);
    EXPECT_EQ(LevelLengthTimer::Value(), 2.0f);
}
