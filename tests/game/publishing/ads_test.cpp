// Interstitial pacing and the exactly-once close callback; rewarded-ad bookkeeping. No network
// is connected, so the tests play the advertising adapter's part through its callbacks.
#include <gmock/gmock.h>

#include "engine/services/reachability.hpp"
#include "game/publishing/ads_service.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "publishing_world.hpp"
#include "storage/scratch_dir.hpp"
#include "support/game_fixture.hpp"

using Enums::AdsResult;
using Nimbrel::Scripts::AdsService;
using Nimbrel::Scripts::MyAdsManager;
using ::testing::ElementsAre;

namespace {

// A built publishing world with a recorder in place of the adapter's show action. The recorder
// only notes the placement, so a shown ad stays open until the test closes it. The directory is
// declared before the world that uses its path, so it is also destroyed after it.
struct Ads : ::testing::Test {
    engine::ScratchDir dir;
    test::PublishingWorld run{dir.Path()};
    int closed = 0;
    std::vector<std::string> shown;  // placements the adapter was asked to show

    void SetUp() override {
        run.Build();
        run.Tick();
        run.world.Use<AdsService>().InterstitialShowAction = [this](const std::string& p) {
            shown.push_back(p);
        };
    }
    // Each request adds one to closed when it is answered, so the count tells at once whether a
    // request was answered or is still waiting.
    void Request(const std::string& placement = "Next Level") {
        MyAdsManager::InterstitialShow([this] { ++closed; }, placement);
    }
};

}  // namespace

// One combination of elapsed time and a loaded ad. Both are needed for a show; if either is
// missing, the caller is answered straight away.
struct PacingCase {
    const char* name;
    double secondsBefore;
    bool loaded;
    bool shows;
};

class InterstitialPacing : public Ads, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(InterstitialPacing, CallsBackAtOnceUnlessOneIsShown) {
    const PacingCase& c = GetParam();
    run.RunSeconds(c.secondsBefore);
    if (c.loaded)
        MyAdsManager::InterstitialLoaded();
    Request();
    EXPECT_EQ(closed, c.shows ? 0 : 1) << "at once, before any frame";
    EXPECT_EQ(shown.size(), c.shows ? 1u : 0u);
    // Runs on for a second to catch an answer that comes late or twice.
    run.RunSeconds(1);
    EXPECT_EQ(closed, c.shows ? 0 : 1) << "and not again";
}

// The first wait is 60 s, and 59.5 and 60.5 lie just on either side of it. The half second of
// margin leaves room for the frame already run in SetUp.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialPacing,
    ::testing::Values(PacingCase{"loadedWithinTheFirstMinute", 59.5, true, false},
                      PacingCase{"nothingLoadedAfterTheFirstMinute", 60.5, false, false},
                      PacingCase{"loadedAfterTheFirstMinute", 60.5, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one ad from show to close and then the next wait. Only the close answers the request
// that was shown; requests made meanwhile are answered at once and don't replace the waiting
// callback.
TEST_F(Ads, AShownInterstitialCallsBackOnceWhenItClosesAndPacingStartsAgain) {
    run.RunSeconds(60.5);
    MyAdsManager::InterstitialLoaded();
    Request("Restart");
    ASSERT_THAT(shown, ElementsAre("Restart"));
    MyAdsManager::FailedToShow("no fill");
    EXPECT_EQ(closed, 0) << "a failure leaves the callback waiting for the close";
    Request("Next Level");
    EXPECT_EQ(closed, 1) << "the timer is not over again: this one calls back at once";

    MyAdsManager::InterstitialClosed(AdsResult::Fail);
    // The first of the two answers came from the refused request, and this second one is the
    // callback of the shown ad.
    EXPECT_EQ(closed, 2);
    MyAdsManager::InterstitialClosed(AdsResult::Fail);
    EXPECT_EQ(closed, 2) << "a second close finds no callback";

    // The next wait is the loop timer (40 s).
    MyAdsManager::InterstitialLoaded();
    // 39.5 s is still inside the wait, so the request is answered at once and closed becomes 3.
    // One second later, at 40.5 s, the ad is shown and closed stays at 3.
    run.RunSeconds(39.5);
    Request();
    EXPECT_EQ(closed, 3);
    run.RunSeconds(1);
    Request();
    EXPECT_EQ(closed, 3);
    EXPECT_THAT(shown, ElementsAre("Restart", "Next Level"));

    std::vector<std::string> events;
    // Requests have a test of their own, so they are left out here. Events without a placement end
    // in a bare space, as the session events do below.
    for (const auto& e : run.sink.events)
        if (e.name != "ad_request")
            events.push_back(e.name + " " + e.properties.value("placement", ""));
    // Four requests were made, but only the two that were shown have an interstitial_started.
    EXPECT_THAT(events,
                ElementsAre("session_first ", "session_start ", "interstitial_started Restart",
                            "interstitial_complete Restart", "interstitial_complete Restart",
                            "interstitial_started Next Level"));
}

TEST_F(Ads, EveryRequestIsRecordedWithWhetherItWasShown) {
    // Made in the first minute with nothing loaded, so it is recorded as not shown.
    Request("Restart");
    run.RunSeconds(60.5);
    MyAdsManager::InterstitialLoaded();
    Request("Next Level");
    std::vector<nlohmann::json> requests;
    for (const auto& e : run.sink.events)
        if (e.name == "ad_request")
            requests.push_back(e.properties);
    EXPECT_THAT(
        requests,
        ElementsAre(
            nlohmann::json{{"type", "interstitial"}, {"placement", "Restart"}, {"shown", false}},
            nlohmann::json{
                {"type", "interstitial"}, {"placement", "Next Level"}, {"shown", true}}));
}

TEST_F(Ads, ACallbackThatAsksAgainIsAnsweredAndKeptApart) {
    run.RunSeconds(60.5);
    MyAdsManager::InterstitialLoaded();
    int inner = 0;
    // Asks for another ad from inside the close callback. The inner request must get its own
    // answer without running the outer callback again, so both counts end at 1.
    MyAdsManager::InterstitialShow(
        [&] {
            ++closed;
            MyAdsManager::InterstitialShow([&] { ++inner; }, "Restart");
        },
        "Next Level");
    MyAdsManager::InterstitialClosed(AdsResult::Success);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(inner, 1) << "asked while nothing is loaded: at once";
}

TEST_F(Ads, AutoShowAsksForTheDefaultPlacementWhenTheTimerIsOver) {
    MyAdsManager& manager = *run.world.FindFirstObjectOfType<MyAdsManager>();
    // Changes one setting in a copy and links it back, so the other settings keep their values.
    auto settings = manager.Settings();
    settings.interstitialAutoShow = true;
    manager.Link(settings);
    MyAdsManager::InterstitialLoaded();
    // Starts the first wait again under the new settings. No request is made in this test, so the
    // one placement recorded comes from the auto-show.
    manager.StartPacing(settings.interstitialFirstTimer);
    run.RunSeconds(60.5);
    EXPECT_THAT(shown, ElementsAre("default"));
}

TEST_F(Ads, RewardedAdsReportTheRewardAndRestartPacingWithTheirOwnTimer) {
    // Collects each answer in order: false for a request that can't be shown, true for an ad that
    // earned its reward.
    std::vector<bool> answers;
    MyAdsManager::RewardedShow([&](bool got) { answers.push_back(got); }, "Bonus");
    EXPECT_THAT(answers, ElementsAre(false)) << "nothing loaded";

    std::vector<std::string> rewardedShown;
    run.world.Use<AdsService>().RewardedShowAction = [&](const std::string& p) {
        rewardedShown.push_back(p);
    };
    MyAdsManager::RewardedLoaded(true);
    MyAdsManager::RewardedShow([&](bool got) { answers.push_back(got); }, "Bonus");
    EXPECT_THAT(rewardedShown, ElementsAre("Bonus"));
    EXPECT_FALSE(run.world.Use<AdsService>().IsRewardedLoaded()) << "used up by the show";
    // The show above used up the loaded ad, so this request is refused at once and the answer of
    // the first one is still outstanding.
    MyAdsManager::RewardedShow([&](bool got) { answers.push_back(got); }, "Bonus");
    EXPECT_THAT(answers, ElementsAre(false, false)) << "one is showing";
    MyAdsManager::RewardedReward();
    MyAdsManager::RewardedClosed(true);
    EXPECT_THAT(answers, ElementsAre(false, false, true));

    // After a rewarded ad the next interstitial waits 30 s.
    MyAdsManager::InterstitialLoaded();
    // At 29.5 s the request is answered without an ad, which makes closed 1. At 30.5 s the ad is
    // shown and its callback waits, so closed stays at 1.
    run.RunSeconds(29.5);
    Request();
    EXPECT_EQ(closed, 1);
    run.RunSeconds(1);
    Request();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(run.sink.events.back().name, "interstitial_started");

    int completes = 0;
    // The comparison adds 1 for each matching event, so the sum is their number.
    for (const auto& e : run.sink.events)
        completes += e.name == "rewarded_complete";
    EXPECT_EQ(completes, 1);
}

TEST_F(Ads, AdapterFeedbackLogsTheAdEventsWithTheConnection) {
    engine::FixedReachability offline(false);
    // Fixes the connection as absent, which is the False at the end of the ad event expected
    // below.
    run.world.Use<AdsService>().reachability = &offline;
    run.RunSeconds(60.5);
    MyAdsManager::InterstitialLoaded();
    Request("Restart");
    MyAdsManager::InterstitialShowFeedback(true, "net");
    EXPECT_TRUE(run.log.Contains("[net] InterstitialShowFeedback - isReady True"));
    EXPECT_TRUE(run.log.Contains("Ads Event: video_ads_watch interstitial Restart False"));
    // The adapter reports that the ad can't be shown after all. The waiting callback still has to
    // run, or the game would wait for a close that never comes.
    MyAdsManager::InterstitialShowFeedback(false, "net");
    EXPECT_EQ(closed, 1) << "a show that cannot happen closes the ad";
}

TEST(AdsWithoutAManager, StillCallBackAtOnceAndAnswerFalse) {
    engine::LogCapture quiet;
    engine::World world;
    // 61 s of frames, past the first minute that a manager would wait, so elapsed time alone isn't
    // what makes an ad show.
    for (int i = 0; i < 61 * 60; ++i)
        world.Tick(1.0 / 60);
    int closed = 0;
    MyAdsManager::InterstitialLoaded();
    MyAdsManager::InterstitialShow([&] { ++closed; }, "Next Level");
    EXPECT_EQ(closed, 1) << "without pacing no timer is ever over";
    std::vector<bool> answers;
    MyAdsManager::RewardedShow([&](bool got) { answers.push_back(got); }, "Bonus");
    EXPECT_THAT(answers, ElementsAre(false));
}

class VictoryWindowAds : public test::GameFixture {};

// The count of listeners follows the object's active state, not whether the window is shown: it is
// 1 right after Boot, before any victory. Reactivating must bring it back to 1, neither losing the
// subscription nor doubling it.
TEST_F(VictoryWindowAds, TheVictoryWindowListensForRewardedAdsWhileItsObjectIsActive) {
    Boot();
    auto& loaded = world.Use<AdsService>().OnRewardedLoaded;
    EXPECT_EQ(loaded.Count(), 1u);
    ui().VictoryWindow().gameObject().SetActive(false);
    EXPECT_EQ(loaded.Count(), 0u);
    ui().VictoryWindow().gameObject().SetActive(true);
    EXPECT_EQ(loaded.Count(), 1u);
    MyAdsManager::RewardedLoaded(true);  // heard and ignored
}
