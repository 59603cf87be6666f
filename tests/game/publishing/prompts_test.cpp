// The rating prompt (every third victory until a high rating) and the consent prompt (once per
// install), with the pages they open.
#include <gmock/gmock.h>

#include "engine/storage/prefs.hpp"
#include "game/publishing/my_policies_manager.hpp"
#include "game/publishing/my_policies_pop_up.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/publishing/rate_us_pop_up.hpp"
#include "game/publishing/rate_us_star_element.hpp"
#include "publishing_world.hpp"
#include "storage/scratch_dir.hpp"
#include "support/game_fixture.hpp"
#include "support/tap.hpp"

using engine::Prefs;
using Nimbrel::Scripts::MyPoliciesManager;
using Nimbrel::Scripts::RateUsManager;
using Nimbrel::Scripts::RateUsPopUp;
using ::testing::ElementsAre;

namespace {

// An https address, since the settings refuse other schemes. The test browser records it and opens
// nothing.
constexpr const char* kStore = "https://store.example/block-bastion";

// Runs the whole game, so that real wins raise the count. The other tests here use a world with
// the publishing objects alone.
class RatingInTheGame : public test::GameFixture {};

// The folder is declared before the world because the world is built from its path. SetUp gives
// the store address before any test calls Build, which is when the content is handed to the
// objects.
struct Prompts : ::testing::Test {
    engine::ScratchDir dir;
    test::PublishingWorld run{dir.Path()};
    void SetUp() override { run.content.publishing.settings.StoreURL = kStore; }
    // Null means either that no manager exists or that it has no popup open. A test that must tell
    // these apart asks for the manager itself.
    RateUsPopUp* PopUp() {
        RateUsManager* manager = RateUsManager::Instance();
        return manager ? manager->CurrentPopUp() : nullptr;
    }
    // Then lets a popup that appears finish popping in.
    void Victories(int n) {
        for (int i = 0; i < n; ++i)
            RateUsManager::IncreaseNumberOfSessions();
        run.RunSeconds(0.3);
    }
};

}  // namespace

TEST_F(RatingInTheGame, TheThirdVictoryShowsThePopupAndStartsTheCountAgain) {
    Boot();
    Settle();
    // The check at the top of each round shows that the victories so far raised no popup. The
    // stored count is compared only after wins 1 and 2, because the third sets it back to 0.
    for (int victory = 1; victory <= 3; ++victory) {
        EXPECT_EQ(RateUsManager::Instance()->CurrentPopUp(), nullptr) << victory;
        Click(gameWindow().PlayButton());
        level().WinLevel();
        Settle();
        if (victory < 3) {
            EXPECT_EQ(Prefs::GetInt("NumberOfSessions", -1), victory);
            Click(ui().VictoryWindow().ContinueButton());
            Settle();
        }
    }
    RateUsPopUp* popUp = RateUsManager::Instance()->CurrentPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->Content().localScale().x, 1.0f) << "popped in";
    EXPECT_EQ(Prefs::GetInt("NumberOfSessions", -1), 0);
    // The popup is over the victory window: its shade takes the tap meant for continue.
    engine::Ref<Level> won = level();
    // The shade must take this tap. The level that was won has to be there still afterwards.
    Click(ui().VictoryWindow().ContinueButton());
    EXPECT_TRUE(won);
}

// One row: what the player taps and whether that choice opens the store page.
struct StarCase {
    const char* name;
    int star;  // from 0; -1 for the close button
    bool storeOpened;
};

class RatingChoice : public Prompts, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RatingChoice, HighRatingsOpenTheStoreOnceOthersComeBackThreeVictoriesLater) {
    const StarCase& c = GetParam();
    run.Build();
    run.Tick();
    Victories(3);
    ASSERT_NE(PopUp(), nullptr);
    // This reference is good only until the popup is removed. After the wait below the test asks
    // PopUp() again and leaves the reference alone.
    RateUsPopUp& popUp = *PopUp();
    if (c.star < 0) {
        test::Tap(run.world, popUp.CloseButton().gameObject());
    } else {
        // A tap lights the chosen star and those before it: for star 2, elements 0 to 2 are on and
        // 3 and 4 are off.
        test::Tap(run.world, popUp.StarElements()[static_cast<size_t>(c.star)]->gameObject());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(popUp.StarElements()[static_cast<size_t>(i)]->IsOn(), i <= c.star) << i;
        // The stars answer once.
        test::Tap(run.world, popUp.StarElements()[0]->gameObject());
        // The second tap, on the first star, must not lower the rating, so the chosen star stays
        // lit. The check on opened pages below also shows that the store is not opened twice.
        EXPECT_EQ(popUp.StarElements()[static_cast<size_t>(c.star)]->IsOn(), true);
    }
    run.RunSeconds(0.5);
    EXPECT_EQ(PopUp(), nullptr) << "popped out and removed";
    EXPECT_EQ(run.browser.opened.size(), c.storeOpened ? 1u : 0u);
    // For a low rating or the close button, -1 is the fallback: the key was never written, and the
    // prompt may return.
    EXPECT_EQ(Prefs::GetInt("NeverShowPopup", -1), c.storeOpened ? 1 : -1);

    // The count began again at 0 when the popup appeared, so two victories are too few and the
    // third makes the prompt due. After a high rating it stays away.
    Victories(2);
    EXPECT_EQ(PopUp(), nullptr);
    Victories(1);
    EXPECT_EQ(PopUp() != nullptr, !c.storeOpened);
}

// The limit lies between three and four stars: index 2 opens nothing, index 3 opens the store. The
// lambda names each test after its row, so a failure shows "fourStars" and not a number.
INSTANTIATE_TEST_SUITE_P(Prompts, RatingChoice,
                         ::testing::Values(StarCase{"closed", -1, false},
                                           StarCase{"oneStar", 0, false},
                                           StarCase{"threeStars", 2, false},
                                           StarCase{"fourStars", 3, true},
                                           StarCase{"fiveStars", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, AStorePageWithNoAddressIsReportedNotOpened) {
    // Undoes the address from SetUp, and has to come before Build.
    run.content.publishing.settings.StoreURL.clear();
    run.Build();
    run.Tick();
    Victories(3);
    // Index 4 is the fifth star, a rating that would otherwise open the store.
    test::Tap(run.world, PopUp()->StarElements()[4]->gameObject());
    EXPECT_TRUE(run.browser.opened.empty());
    EXPECT_TRUE(run.log.Contains(engine::LogLevel::Warning, "No address is set for the store"));
    EXPECT_EQ(Prefs::GetInt("NeverShowPopup", -1), 1) << "the player did rate";
}

TEST_F(Prompts, WithTheRatingFlagOffTheManagerRemovesItselfAndVictoriesCountNothing) {
    run.content.publishing.settings.RateUs = false;
    run.Build();
    // The manager takes itself away while the world runs, so frames must pass before it is looked
    // for.
    run.Tick(2);
    EXPECT_EQ(RateUsManager::Instance(), nullptr);
    // The static call has to cope with there being no manager. The key must be absent afterwards,
    // not merely 0.
    Victories(3);
    EXPECT_FALSE(Prefs::HasKey("NumberOfSessions"));
}

TEST_F(Prompts, APopupStillOpenWhenThePromptIsDueAgainStaysTheOnlyOne) {
    run.Build();
    run.Tick();
    Victories(3);
    RateUsPopUp* first = PopUp();
    // Three more victories make the prompt due while the first popup is still open. The same
    // pointer and a single child under the manager show that no second popup was stacked on it.
    Victories(3);
    EXPECT_EQ(PopUp(), first);
    EXPECT_EQ(run.world.FindFirstObjectOfType<RateUsManager>()->transform().children().size(), 1u);
}

// The first three flags set up the install. The last two say whether the popup appears and whether
// acceptance is stored once start-up is over.
struct ConsentCase {
    const char* name;
    bool android;
    bool policiesFlag;
    bool storedBefore;
    bool popUp;
    bool storedAfterStart;
};

class Consent : public Prompts, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, IsAskedOnlyOnAndroidWithTheFlagOnAndNothingStored) {
    const ConsentCase& c = GetParam();
    run.content.publishing.policiesAndroid = c.android;
    run.content.publishing.settings.Policies = c.policiesFlag;
    // Both keys are written before Build, so that the manager finds them when it starts.
    if (c.storedBefore) {
        Prefs::SetInt("PrivacyPolicyAccepted", 1);
        Prefs::SetInt("TermOfServiceAccepted", 1);
    }
    run.Build();
    run.Tick(2);
    MyPoliciesManager* manager = run.world.FindFirstObjectOfType<MyPoliciesManager>();
    // The manager stays only while its popup waits for an answer. In the other rows the pointer is
    // null, which is why the next check tests it before using it.
    EXPECT_EQ(manager != nullptr, c.popUp) << "the manager ends by removing itself";
    EXPECT_EQ(manager && manager->CurrentPopUp(), c.popUp);
    EXPECT_EQ(MyPoliciesManager::IsPoliciesAccepted(), c.storedAfterStart);
    EXPECT_EQ(Prefs::HasKey("PrivacyPolicyAccepted"), c.storedAfterStart || c.storedBefore);
}

// Off Android acceptance is stored without asking, whatever the flag says. On Android with the
// flag off nothing is asked and nothing is stored, so the absent key does not pass for consent.
INSTANTIATE_TEST_SUITE_P(
    Prompts, Consent,
    ::testing::Values(ConsentCase{"notAndroid", false, false, false, false, true},
                      ConsentCase{"notAndroidFlagOn", false, true, false, false, true},
                      ConsentCase{"androidFlagOff", true, false, false, false, false},
                      ConsentCase{"androidAlreadyAccepted", true, true, true, false, true},
                      ConsentCase{"androidAsked", true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, ThePopupOpensThePolicyPagesAndClosesOnlyByAccepting) {
    run.content.publishing.policiesAndroid = true;
    run.content.publishing.settings.Policies = true;
    run.content.publishing.settings.PrivacyPolicyURL = "https://example.com/privacy";
    run.content.publishing.settings.TermsOfServiceURL = "https://example.com/terms";
    run.Build();
    run.Tick();
    int accepted = 0;
    MyPoliciesManager& manager = *run.world.FindFirstObjectOfType<MyPoliciesManager>();
    // Subscribed before the tap on accept. A counter instead of a bool shows that the event fires
    // once and not twice.
    auto link = manager.OnPoliciesAccepted.Subscribe([&] { ++accepted; });
    Nimbrel::Scripts::MyPoliciesPopUp& popUp = *manager.CurrentPopUp();
    EXPECT_TRUE(popUp.ContentShown());
    test::Tap(run.world, popUp.PrivacyPolicyButton().gameObject());
    test::Tap(run.world, popUp.TermsOfUseButton().gameObject());
    EXPECT_THAT(run.browser.opened,
                ElementsAre("https://example.com/privacy", "https://example.com/terms"));
    // Reading the pages is not consent: only the accept button may store it.
    EXPECT_FALSE(MyPoliciesManager::IsPoliciesAccepted());

    test::Tap(run.world, popUp.AcceptButton().gameObject());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(Prefs::GetInt("PrivacyPolicyAccepted", -1), 1);
    EXPECT_EQ(Prefs::GetInt("TermOfServiceAccepted", -1), 1);
    // The event and both keys are there as soon as the button is tapped, but the manager is gone
    // only after a further frame. The references to it and its popup must not be used from here
    // on.
    run.Tick();
    EXPECT_EQ(run.world.FindFirstObjectOfType<MyPoliciesManager>(), nullptr);
}
