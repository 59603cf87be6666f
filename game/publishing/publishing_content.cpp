/*
 * Reads the publishing content nodes into plain structs. PublishingContent::Load divides the root
 * into its ads, rateUs, policies and places sections and lets a helper read each larger group. The
 * settings arrive already loaded and are only moved in.
 */
#include "game/publishing/publishing_content.hpp"

#include "game/common/saturating.hpp"

namespace game {
namespace {

// The timers are waits, so they are read as non-negative numbers; zero is allowed.
Nimbrel::Scripts::AdsSettings ReadAds(const ContentNode& ads) {
    return {
        .enableAds = ads["enableAds"].Bool(),
        .interstitialFirstTimer = ads["interstitialFirstTimer"].NonNegativeFloat(),
        .interstitialLoopTimer = ads["interstitialLoopTimer"].NonNegativeFloat(),
        .interstitialAfterRewardTimer = ads["interstitialAfterRewardTimer"].NonNegativeFloat(),
        .interstitialAutoShow = ads["interstitialAutoShow"].Bool(),
    };
}

}  // namespace

RateUsPopUpLayout RateUsPopUpLayout::Load(const ContentNode& places) {
    return {
        .panel = ReadRect(places["rateUsPanel"]),
        .title = ReadRect(places["rateUsTitle"]),
        .stars = ReadRect(places["rateUsStars"]),
        .closeButton = ReadRect(places["rateUsCloseButton"]),
    };
}

// These button keys carry no popup prefix and share one node with the rating popup's keys, so
// another popup's places must not reuse them.
PoliciesPopUpLayout PoliciesPopUpLayout::Load(const ContentNode& places) {
    return {
        .panel = ReadRect(places["policiesPanel"]),
        .text = ReadRect(places["policiesText"]),
        .privacyPolicyButton = ReadRect(places["privacyPolicyButton"]),
        .termsOfUseButton = ReadRect(places["termsOfUseButton"]),
        .acceptButton = ReadRect(places["acceptButton"]),
    };
}

PublishingContent PublishingContent::Load(const ContentNode& publishing,
                                          Nimbrel::Scripts::SettingsData settings) {
    ContentNode places = publishing["places"];
    // The range given for numberOfSessionsToShow starts at 1, so a value of 0 lies outside it.
    return {
        .settings = std::move(settings),
        .ads = ReadAds(publishing["ads"]),
        .numberOfSessionsToShow = publishing["rateUs"]["numberOfSessionsToShow"].Int(1, kIntMax),
        .policiesIOS = publishing["policies"]["iOS"].Bool(),
        .policiesAndroid = publishing["policies"]["android"].Bool(),
        .rateUsPopUp = RateUsPopUpLayout::Load(places),
        .policiesPopUp = PoliciesPopUpLayout::Load(places),
    };
}

}  // namespace game
