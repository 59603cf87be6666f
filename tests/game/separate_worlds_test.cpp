// Game services belong to their world: two worlds in one process never see each other's
// counters, lists or events, and natively two whole games can play on two threads at once.
#include <gmock/gmock.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/analytics_sink.hpp"
#include "engine/storage/prefs.hpp"
#include "game/flow/scene_based_level_manager.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/ui/resources_view/resource_handler.hpp"
#include "game/ui/vibration_handler.hpp"
#include "support/game_session.hpp"

using Nimbrel::Scripts::AnalyticsService;
using Nimbrel::Scripts::MyAdsManager;
using Nimbrel::Scripts::MyAnalyticsManager;
using ::testing::ElementsAre;

namespace {

// Keeps only the event names, in the order they were sent, and drops the payload. Each name is
// copied into a string because a string_view does not own its text.
struct RecordingAnalyticsSink : engine::AnalyticsSink {
    void Send(std::string_view event, const nlohmann::json&) override {
        events.emplace_back(event);
    }
    std::vector<std::string> events;
};

// Two worlds on this thread; ticking one makes it the current world, the one static game code
// reaches.
struct TwoWorlds : ::testing::Test {
    // Members are destroyed in reverse order, so the log capture and the store declared here
    // outlive both worlds.
    engine::LogCapture quiet;  // the services log every report
    test::TempStore store;
    engine::World a;
    engine::World b;
    void Enter(engine::World& w) { w.Tick(test::kFrame); }
};

// Builds the controller between BeginConstruction and EndConstruction, with its kind linked before
// the construction ends. The component lives in w, so the returned reference is good only as long
// as w is.
LevelManagerController& AddController(engine::World& w, LevelManagerBaseType kind) {
    w.BeginConstruction();
    auto& controller = w.CreateObject("managers").AddComponent<LevelManagerController>();
    controller.Link({.baseType = kind});
    w.EndConstruction();
    return controller;
}

}  // namespace

TEST_F(TwoWorlds, AnalyticsAndAdsCountPerWorld) {
    RecordingAnalyticsSink sinkA, sinkB;
    // Sinks are set through a and b by name, so it does not matter yet which world is current; the
    // static calls further down do depend on it.
    a.Use<AnalyticsService>().SetSink(&sinkA);
    b.Use<AnalyticsService>().SetSink(&sinkB);

    Enter(a);
    // Both values differ from what b, which is never given any, must still report below: 10
    // against 2147483647, and false against true. A setting shared between the worlds would fail
    // one side.
    MyAnalyticsManager::SetUniqueLevelsCount(10);
    MyAnalyticsManager::SetLevelsRandomizer(false);
    MyAnalyticsManager::LevelWin(0);
    // World a is not ticked again before this is checked, so the callback has to have run without
    // waiting for another frame of a.
    int closedInA = 0;
    MyAdsManager::InterstitialShow([&] { ++closedInA; }, "Restart");

    Enter(b);
    // Checked before b requests anything, so a's one request and its "Restart" placement would
    // show here if they leaked.
    EXPECT_EQ(MyAdsManager::InterstitialRequests(), 0);
    EXPECT_EQ(MyAdsManager::LastPlacement(), "");
    MyAnalyticsManager::LevelFailed(0, 0);
    // A request without a callback still counts. Two requests here against one in a keep the
    // totals apart: a shared counter would read 3.
    MyAdsManager::InterstitialShow(nullptr, "Next Level");
    MyAdsManager::InterstitialShow(nullptr, "Next Level");

    // World b is current now, so a's settings are read through a itself and not through the static
    // calls.
    EXPECT_EQ(a.Use<AnalyticsService>().TotalUniqueLevels(), 10);
    EXPECT_FALSE(a.Use<AnalyticsService>().LevelRandomizer());
    EXPECT_EQ(b.Use<AnalyticsService>().TotalUniqueLevels(), 2147483647) << "the default";
    EXPECT_TRUE(b.Use<AnalyticsService>().LevelRandomizer());
    // ElementsAre checks order and length, so one event from b in this list would fail it. The
    // single LevelWin accounts for the first three events and the interstitial for the fourth.
    EXPECT_THAT(sinkA.events,
                ElementsAre("progression", "design", "level_completed", "ad_request"));
    EXPECT_THAT(sinkB.events,
                ElementsAre("progression", "design", "level_failed", "ad_request", "ad_request"));
    EXPECT_EQ(closedInA, 1);

    // Going back to each world shows that its count was kept while the other was current, not
    // reset by the switch.
    Enter(a);
    EXPECT_EQ(MyAdsManager::InterstitialRequests(), 1);
    EXPECT_EQ(MyAdsManager::LastPlacement(), "Restart");
    Enter(b);
    EXPECT_EQ(MyAdsManager::InterstitialRequests(), 2);
}

TEST_F(TwoWorlds, ResourceHandlerSavesOnlyTheCurrentWorldsCounters) {
    using Enums::ResourceType;
    using UI::ResourcesView::ResourceHandler;
    Enter(a);
    // With false as the last argument the amount is only counted; the store gets it when SaveData
    // is called.
    ResourceHandler::AddResource(ResourceType::Money, 5, false);
    Enter(b);
    ResourceHandler::AddResource(ResourceType::Resource2, 9, false);
    // At this point a still has 5 Money unsaved. Saving from b must write b's Resource2 and leave
    // that amount alone.
    ResourceHandler::SaveData();
    EXPECT_TRUE(engine::Prefs::HasKey("DataValue Resource2"));
    EXPECT_FALSE(engine::Prefs::HasKey("DataValue Money")) << "added in the other world";

    Enter(a);
    // The 5 added before b was entered is still pending in a and is written now.
    ResourceHandler::SaveData();
    EXPECT_TRUE(engine::Prefs::HasKey("DataValue Money"));
    ResourceHandler::AddResource(ResourceType::Money, 7, false);
    // The count is 5 + 7 = 12 while the store still holds 5. The fallback of -1 keeps a missing
    // key from passing as a stored amount.
    EXPECT_EQ(engine::Prefs::GetInt("DataValue Money", -1), 5) << "not saved until asked";
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 12);
    Enter(b);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 0);
}

TEST_F(TwoWorlds, EachWorldKeepsItsOwnLevelManagerKind) {
    // Not ticked: the managers would start without their scene.
    LevelManagerController& inA = AddController(a, LevelManagerBaseType::Scenes);
    EXPECT_EQ(LevelManagerController::BaseType(), LevelManagerBaseType::Prefabs)
        << "the current world, b, has no controller yet";
    LevelManagerController& inB = AddController(b, LevelManagerBaseType::Prefabs);
    // World b was linked last, and with the kind that is also reported when there is no
    // controller. So this line carries the proof: a must still say Scenes after b's link.
    EXPECT_EQ(a.Use<LevelManagerKind>().baseType, LevelManagerBaseType::Scenes);
    EXPECT_NE(inA.GetSceneBasedLevelManager(), nullptr);
    EXPECT_NE(inB.GetPrefabBasedLevelManager(), nullptr);
}

TEST_F(TwoWorlds, SceneLoadProgressAndVibrationHandlerArePerWorld) {
    // Only a scene-based manager raises the progress: what is per world is who is subscribed.
    Enter(a);
    // The references taken in a are kept across the switches and compared by address, which tells
    // two objects apart even when their contents are equal.
    auto& progressInA = SceneBasedLevelManager::OnSceneChangeProgressChanged();
    // The connection has to stay in scope until the count at the end, which expects this one
    // subscriber. It is a local, so it is gone before the fixture destroys the worlds.
    engine::ScopedConnection watch = progressInA.Subscribe([](float) {});
    VibrationHandler& handlerA = VibrationHandler::Instance();
    Enter(b);
    auto& progressInB = SceneBasedLevelManager::OnSceneChangeProgressChanged();
    VibrationHandler& handlerB = VibrationHandler::Instance();
    EXPECT_NE(&progressInA, &progressInB);
    EXPECT_TRUE(progressInB.Empty());
    EXPECT_NE(&handlerA, &handlerB);
    EXPECT_EQ(&handlerB.world(), &b);
    EXPECT_EQ(SceneBasedLevelManager::AsyncOperationBasedOnCurrentLevelScene(), nullptr);

    Enter(a);
    EXPECT_EQ(&SceneBasedLevelManager::OnSceneChangeProgressChanged(), &progressInA);
    EXPECT_EQ(progressInA.Count(), 1u);
    EXPECT_EQ(&VibrationHandler::Instance(), &handlerA) << "remembered by its world";
}

#ifndef __EMSCRIPTEN__
TEST(GamesOnTwoThreads, PlayAtOnceAndEachCountsOnlyItsOwn) {
    // The defaults differ from everything the first run must report, so a field that was never
    // filled in fails there.
    struct Outcome {
        std::vector<std::string> events;
        int interstitials = 0;
        bool randomizer = true;
        std::string levelText;
        int probe = 0;
    };
    // Each world has its own store: boots and play run on both threads at once.
    std::latch booted(2);
    // Runs one whole game on the calling thread and only fills in out; the expectations are
    // checked after both threads have ended.
    auto play = [&](int restarts, bool randomizer, Outcome& out) {
        test::GameSession s(test::GameSession::Store::Unbound);
        RecordingAnalyticsSink sink;
        // Set before Boot so that nothing sent during startup is missed: the expected lists begin
        // with the session events.
        s.world.Use<AnalyticsService>().SetSink(&sink);
        s.content.flow.levelRandomizerAfterAllLevelsCompleted = randomizer;
        s.Boot();
        // Each thread writes its own number, 1 or 3, before the latch and reads it back after
        // playing. In a shared store one would overwrite the other.
        engine::Prefs::SetInt("probe", restarts);
        // Neither game plays on until both have booted, which makes the play overlap. The latch's
        // count must match the number of threads running play.
        booted.arrive_and_wait();
        s.Settle();
        // Each round adds level_restart, ad_request and progression to the three opening events: 3
        // + 3 * 1 = 6 events for one restart, 3 + 3 * 3 = 12 for three.
        for (int i = 0; i < restarts; ++i) {
            s.Click(s.gameWindow().PlayButton());
            s.Tick(30);
            s.Click(s.gameWindow().RestartButton());
            s.Settle();
        }
        out.events = sink.events;
        // The static call must be made on the thread that played, since it reaches that thread's
        // current world.
        out.interstitials = MyAdsManager::InterstitialRequests();
        out.randomizer = s.world.Use<AnalyticsService>().LevelRandomizer();
        out.levelText = s.gameWindow().CurrentLevelText().text();
        out.probe = engine::Prefs::GetInt("probe", -1);
    };
    Outcome once, thrice;
    // std::thread copies its arguments, so std::ref is needed for play to fill in these outcomes.
    std::thread first(play, 1, false, std::ref(once));
    std::thread second(play, 3, true, std::ref(thrice));
    // The outcomes have no lock; joining both threads first is what makes them readable here.
    first.join();
    second.join();

    // A level start is a progression event; a restart is reported, then its interstitial is
    // requested.
    EXPECT_THAT(once.events, ElementsAre("session_first", "session_start", "progression",
                                         "level_restart", "ad_request", "progression"));
    EXPECT_THAT(thrice.events,
                ElementsAre("session_first", "session_start", "progression", "level_restart",
                            "ad_request", "progression", "level_restart", "ad_request",
                            "progression", "level_restart", "ad_request", "progression"));
    EXPECT_EQ(once.interstitials, 1);
    EXPECT_EQ(thrice.interstitials, 3);
    EXPECT_FALSE(once.randomizer);
    EXPECT_TRUE(thrice.randomizer);
    // A restart replays the same level, so the text stays at 1 even after three of them.
    EXPECT_EQ(once.levelText, "LEVEL 1");
    EXPECT_EQ(thrice.levelText, "LEVEL 1");
    EXPECT_EQ(once.probe, 1);
    EXPECT_EQ(thrice.probe, 3);
}
#endif
