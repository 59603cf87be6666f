// The resource wallet and its view: refusals, events and saving, and reward icons flying in
// with their shares.
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/storage/prefs.hpp"
#include "game/ui/resources_view/resource_handler.hpp"
#include "game/ui/resources_view/resource_view.hpp"
#include "game/ui/resources_view/resource_view_element.hpp"
#include "game/ui/resources_view/resources_builder.hpp"
#include "support/game_fixture.hpp"

using engine::Prefs;
using Enums::ResourceType;
using ::testing::ElementsAre;
using UI::ResourcesView::FlyShares;
using UI::ResourcesView::ResourceHandler;
using UI::ResourcesView::ResourceView;
using UI::ResourcesView::ResourceViewElement;
using UI::ResourcesView::SplitGain;

namespace {

// A booted game that can write down the wallet's events as text, such as "added Money 3". They
// land in one list in the order raised, so a test can check the sequence across all four events.
struct Wallet : test::GameFixture {
    std::vector<std::string> seen;
    engine::ConnectionList links;
    // Call after Boot, so that events raised while the game starts stay out of the list. The links
    // are kept in the fixture because the handlers write to its members.
    void Record() {
        auto note = [this](const char* what) {
            return [this, what](ResourceType type, int value) {
                seen.push_back(std::string(what) + " " +
                               std::string(Enums::ResourceTypeName(type)) + " " +
                               std::to_string(value));
            };
        };
        links.Add(ResourceHandler::OnValueSet().Subscribe(note("set")));
        links.Add(ResourceHandler::OnValueAdded().Subscribe(note("added")));
        links.Add(ResourceHandler::OnValueSubtracted().Subscribe(note("subtracted")));
        links.Add(ResourceHandler::OnValueChanged().Subscribe(note("changed")));
    }
    ResourceView& view() { return *ResourceView::Instance(); }
};

}  // namespace

// The number of icons is the value divided by min, rounded up and capped at max. For 95 that is 10
// icons: nine carry 9 each, 81 together, and the last brings the other 14. For 1000 the cap gives
// 15: fourteen carry 66, which is 924, and the last 76. A value below min still gets one icon, and
// 0 gets none.
TEST(FlyShares, TheLastIconCarriesTheRest) {
    struct Case {
        int value, min, max;
        FlyShares expected;
    };
    for (const Case& c :
         {Case{95, 10, 15, {10, 9, 14}}, Case{1000, 10, 15, {15, 66, 76}},
          Case{5, 10, 15, {1, 5, 5}}, Case{10, 10, 15, {1, 10, 10}}, Case{11, 10, 15, {2, 5, 6}},
          Case{0, 10, 15, {0, 0, 0}}, Case{2147483647, 1, 15, {15, 143165576, 143165583}}}) {
        const FlyShares s = SplitGain(c.value, c.min, c.max);
        EXPECT_EQ(s.count, c.expected.count) << c.value;
        EXPECT_EQ(s.share, c.expected.share) << c.value;
        EXPECT_EQ(s.lastShare, c.expected.lastShare) << c.value;
        if (s.count > 0) {
            // The shares must add up to the gain exactly. The sum is taken in 64 bits, so wrong
            // shares for the largest int would fail the check and not overflow it.
            EXPECT_EQ(std::int64_t{s.share} * (s.count - 1) + s.lastShare, c.value);
        }
    }
}

// A negative amount throws, while asking for more than there is returns false. Neither refusal
// changes the count.
TEST_F(Wallet, RefusesNegativeAmountsAndSubtractionsBelowZero) {
    Boot();
    Record();
    ResourceHandler::AddResource(ResourceType::Money, 3, true);
    // Drops the events of the gain that set up the 3, so the list holds only what the refused
    // calls raise.
    seen.clear();
    try {
        ResourceHandler::AddResource(ResourceType::Money, -1, true);
        ADD_FAILURE() << "a negative gain was taken";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ArgumentOutOfRange_BadAddedValue");
    }
    try {
        ResourceHandler::TrySubtractResource(ResourceType::Money, -1, true);
        ADD_FAILURE() << "a negative subtraction was taken";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ArgumentOutOfRange_BadSubtractedValue");
    }
    // The gain above saved 3. With 99 in its place, a refused subtraction that saved anyway would
    // put the 3 back.
    Prefs::SetInt("DataValue Money", 99);  // so a save would show
    EXPECT_FALSE(ResourceHandler::TrySubtractResource(ResourceType::Money, 5, true));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 3);
    EXPECT_EQ(Prefs::GetInt("DataValue Money", -1), 99) << "nothing saved";
    EXPECT_TRUE(seen.empty()) << "no event";

    // Taking exactly what is left is allowed and ends at 0. The first event carries the amount
    // taken, the second the new count, and the last argument asks for the save.
    EXPECT_TRUE(ResourceHandler::TrySubtractResource(ResourceType::Money, 3, true));
    EXPECT_THAT(seen, ElementsAre("subtracted Money 3", "changed Money 0"));
    EXPECT_EQ(Prefs::GetInt("DataValue Money", -1), 0);
}

TEST_F(Wallet, CountsAreLoadedOnFirstUseSavedOnRequestAndResetWithTheirEvents) {
    // Written before Boot, because the count is read from the store when it is first used and kept
    // in memory from then on.
    Prefs::SetInt("DataValue Money", 7);
    Boot();
    Settle();
    ResourceViewElement* money = view().GetElement(ResourceType::Money);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->ResourceCountText().text(), "7");
    EXPECT_TRUE(money->gameObject().activeSelf());
    EXPECT_FALSE(view().GetElement(ResourceType::Resource2)->gameObject().activeSelf())
        << "a counter at 0 hides";
    EXPECT_EQ(money->gameObject().name(), "Money View Element");

    Record();
    // A gain of 0 still raises both events. Without a request to save, no key is written.
    ResourceHandler::AddResource(ResourceType::Resource2, 0, false);
    EXPECT_THAT(seen, ElementsAre("added Resource2 0", "changed Resource2 0"));
    EXPECT_FALSE(Prefs::HasKey("DataValue Resource2"));
    seen.clear();
    // The reset goes through the types in order and takes away the whole count of each. Types
    // already at 0 raise their events too, and each 0 is saved.
    ResourceHandler::ResetAllData();
    EXPECT_THAT(
        seen, ElementsAre("subtracted Money 7", "changed Money 0", "subtracted Resource2 0",
                          "changed Resource2 0", "subtracted Resource3 0", "changed Resource3 0"));
    EXPECT_EQ(Prefs::GetInt("DataValue Money", -1), 0);
    EXPECT_EQ(Prefs::GetInt("DataValue Resource2", -1), 0);

    // The controller saves every count on its way to the next level.
    ResourceHandler::AddResource(ResourceType::Money, 4, false);
    Click(gameWindow().PlayButton());
    level().WinLevel();
    Settle();
    Click(ui().VictoryWindow().ContinueButton());
    EXPECT_EQ(Prefs::GetInt("DataValue Money", -1), 4);
}

// icons is the number expected for the gain, the same as in the SplitGain cases for a min of 10
// and a max of 15.
struct FlightCase {
    const char* name;
    int gain;
    int icons;
};

class RewardFlight : public Wallet, public ::testing::WithParamInterface<FlightCase> {};

// The wallet and its counter part ways during the flight: the wallet has the full gain at once,
// while the counter grows by a share with each icon that lands.
TEST_P(RewardFlight, IconsAddTheirSharesAsTheyArriveAndGoBackToThePool) {
    const FlightCase& c = GetParam();
    Boot();
    Settle();
    ResourceViewElement& money = *view().GetElement(ResourceType::Money);
    // Forgets the taps played so far, so those found at the end belong to this flight.
    haptics.Clear();
    ResourceHandler::AddResource(ResourceType::Money, c.gain, false);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), c.gain) << "at once";
    EXPECT_EQ(money.CurrentResourceCount(), 0) << "the counter waits for the icons";
    Tick(2);
    EXPECT_TRUE(money.gameObject().activeSelf()) << "shown while the gain is on its way";

    std::vector<int> shown;
    // Two seconds, read frame by frame, keeping a value only when it differs from the one before.
    // For a gain of 95 the list can hold the starting 0 and up to ten steps.
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        if (shown.empty() || shown.back() != money.CurrentResourceCount())
            shown.push_back(money.CurrentResourceCount());
    }
    EXPECT_EQ(money.CurrentResourceCount(), c.gain);
    EXPECT_EQ(money.ResourceCountText().text(), std::to_string(c.gain));
    // An upper limit, not an exact count, since icons landing in the same frame show as one step.
    // The lower limit of 2 below asks for the start and at least one change.
    EXPECT_LE(shown.size(), static_cast<size_t>(c.icons) + 1) << "one step per arriving icon";
    EXPECT_GE(shown.size(), 2u);
    // Every icon made for the flight is back in the pool, so none is left on the screen or lost.
    EXPECT_EQ(view().PooledIcons(), c.icons);
    EXPECT_FALSE(haptics.Played().empty()) << "a light tap as icons land";
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Wallet, RewardFlight,
                         ::testing::Values(FlightCase{"five", 5, 1},
                                           FlightCase{"ninetyFive", 95, 10},
                                           FlightCase{"aThousand", 1000, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// SplitGain gives no icons for 0, so nothing flies and the pool stays empty. No icon lands to
// refresh the counter either, so it stays visible until RefreshText finds the count at 0 and hides
// it.
TEST_F(Wallet, AGainOfZeroWithFlyingIconsShowsNoIcon) {
    Boot();
    Settle();
    ResourceHandler::AddResource(ResourceType::Resource3, 0, false);
    Tick(2);
    ResourceViewElement& counter = *view().GetElement(ResourceType::Resource3);
    EXPECT_TRUE(counter.gameObject().activeSelf()) << "forced visible by the gain";
    Settle();
    EXPECT_EQ(counter.CurrentResourceCount(), 0);
    EXPECT_EQ(view().PooledIcons(), 0);
    EXPECT_TRUE(counter.gameObject().activeSelf()) << "hides again only at the next refresh";
    counter.RefreshText();
    EXPECT_FALSE(counter.gameObject().activeSelf());
}

TEST_F(Wallet, WithoutFlyingTheCounterPopsAtOnce) {
    // Content is changed before Boot, which builds the game from it.
    content.resources.resourceFly = false;
    Boot();
    Settle();
    // Even a gain of 0 pops the icon when nothing flies. Three frames in, the pop is still running
    // and the scale is above 1.
    ResourceHandler::AddResource(ResourceType::Money, 0, false);
    Tick(3);
    ResourceViewElement& money = *view().GetElement(ResourceType::Money);
    EXPECT_GT(money.ResourceIcon().transform().localScale().x, 1.0f) << "popping";
    ResourceHandler::AddResource(ResourceType::Money, 30, false);
    Tick(2);
    EXPECT_EQ(money.CurrentResourceCount(), 30);
}

// The wallet does not depend on the view: the gain is counted in full, and the view only logs a
// warning and has no element for the type.
TEST_F(Wallet, ATypeTheViewDoesNotKnowIsReportedAndNotShown) {
    content.resources.data.pop_back();  // no Resource3
    Boot();
    Settle();
    // Made after the start, so the warning it finds was caused by the gain below.
    engine::LogCapture log;
    ResourceHandler::AddResource(ResourceType::Resource3, 10, false);
    Settle();
    EXPECT_EQ(view().GetElement(ResourceType::Resource3), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no data for Resource3"));
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Resource3), 10);
}
