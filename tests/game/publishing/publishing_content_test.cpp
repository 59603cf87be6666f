// The publishing section and the "Nimbrel" settings file: a missing settings file turns every
// flag off; any entry that is there must be right, and addresses must be ones the game may open.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/publishing/my_build_settings.hpp"
#include "game/publishing/publishing_content.hpp"
#include "storage/scratch_dir.hpp"
#include "support/section_errors.hpp"

using Nimbrel::Scripts::MyBuildSettings;
using Nimbrel::Scripts::SettingsData;

// An empty folder stands for a missing file. The three addresses are joined so that one comparison
// fails if any of them is not empty.
TEST(PublishingContent, AMissingSettingsFileLeavesEveryFlagOffAndNoAddress) {
    engine::ScratchDir empty;
    const SettingsData data = SettingsData::Load(empty.Path().string());
    EXPECT_FALSE(data.DevPanel);
    EXPECT_FALSE(data.Policies);
    EXPECT_FALSE(data.RateUs);
    EXPECT_EQ(data.PrivacyPolicyURL + data.TermsOfServiceURL + data.StoreURL, "");
}

TEST(PublishingContent, TheShippedSettingsFileTurnsOnTheRatingAndConsentPrompts) {
    const SettingsData data = SettingsData::Load(std::string(BB_CONTENT_DIR));
    EXPECT_FALSE(data.DevPanel);
    EXPECT_TRUE(data.Policies);
    EXPECT_TRUE(data.RateUs);
}

TEST(PublishingContent, EachBadSettingIsReportedWithItsField) {
    // Makes an edit that replaces one top-level key. Key and value are captured by copy because
    // the edit runs after this call has returned.
    const auto set = [](const char* key, nlohmann::json value) {
        return [key, value](nlohmann::json& j) { j[key] = value; };
    };
    // Each row gives the field to be named, the edit that spoils it and text the message must
    // hold. Types are strict: neither 1 nor "yes" passes for a flag. An address can fail by its
    // scheme or by a space in it.
    test::ExpectEachReported(
        "Nimbrel.json",
        {{"DevPanel", [](nlohmann::json& j) { j.erase("DevPanel"); }, "missing"},
         {"RateUs", set("RateUs", 1), "expected true or false"},
         {"Policies", set("Policies", "yes"), "expected true or false"},
         {"PrivacyPolicyURL", set("PrivacyPolicyURL", 7), "expected a string"},
         {"StoreURL", set("StoreURL", "http://store.example/app"),
          "not an address the game may open: only https:// addresses are opened"},
         {"TermsOfServiceURL", set("TermsOfServiceURL", "https://example.com/a b"),
          "not an address the game may open"}},
        [](const game::ContentNode& root) { SettingsData::Load(root); });
}

TEST(PublishingContent, EachBadManagerValueOrPlaceIsReportedWithItsField) {
    // Nested values are reached by a JSON pointer such as "/ads/interstitialFirstTimer", while the
    // report names the same field with dots.
    const auto set = [](nlohmann::json::json_pointer at, nlohmann::json value) {
        return [at, value](nlohmann::json& j) { j[at] = value; };
    };
    using P = nlohmann::json::json_pointer;
    // The limits differ by field: the timer and the width accept 0, but the number of sessions
    // starts at 1, so 0 is refused there.
    test::ExpectEachReported(
        "publishing.json",
        {{"ads.interstitialFirstTimer", set(P("/ads/interstitialFirstTimer"), -1),
          "expected a number of at least 0"},
         {"ads.interstitialAutoShow", set(P("/ads/interstitialAutoShow"), "no"),
          "expected true or false"},
         {"rateUs.numberOfSessionsToShow", set(P("/rateUs/numberOfSessionsToShow"), 0),
          "expected a whole number from 1"},
         {"policies.android", [](nlohmann::json& j) { j["policies"].erase("android"); }, "missing"},
         {"places.rateUsStars.width", set(P("/places/rateUsStars/width"), -5),
          "expected a number of at least 0"},
         {"places.acceptButton", [](nlohmann::json& j) { j["places"].erase("acceptButton"); },
          "missing"}},
        [](const game::ContentNode& root) { game::PublishingContent::Load(root, {}); });
}

TEST(PublishingContent, TheFlagsAreTheWorldsOwnAndOffUntilLoaded) {
    engine::LogCapture log;
    engine::World world;
    // A world without the settings component has run a frame, and the static getters still answer
    // false instead of failing.
    world.Tick(1.0 / 60);
    EXPECT_FALSE(MyBuildSettings::RateUs());
    SettingsData data;
    data.DevPanel = true;
    data.RateUs = true;
    // The component is added and linked between the two construction calls, and the flags are read
    // after the second.
    world.BeginConstruction();
    world.CreateObject("settings").AddComponent<MyBuildSettings>().Link({.data = data});
    world.EndConstruction();
    EXPECT_TRUE(MyBuildSettings::DevPanel());
    // Policies was left at its default, so it shows that the flags are kept apart and not switched
    // on together.
    EXPECT_FALSE(MyBuildSettings::Policies());
    EXPECT_TRUE(MyBuildSettings::RateUs());
    EXPECT_TRUE(log.Contains("Редактор запущен"));
    engine::World other;
    // Once the other world has run a frame the getters answer for it. The first world still
    // exists, so its flags must not show through.
    other.Tick(1.0 / 60);
    EXPECT_FALSE(MyBuildSettings::RateUs()) << "another world's flags";
}
