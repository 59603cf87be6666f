#pragma once
// The publishing section: the build flags of the "Nimbrel" settings file and, from
// publishing.json, the authored values of the advertising, rating and consent managers and the
// places of the two popups.
#include <string>

#include "game/content/content_file.hpp"
#include "game/publishing/ads_settings.hpp"
#include "game/publishing/settings_data.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

struct RateUsPopUpLayout {
    UiRect panel, title, stars, closeButton;

    static RateUsPopUpLayout Load(const ContentNode& places);
};

struct PoliciesPopUpLayout {
    UiRect panel, text, privacyPolicyButton, termsOfUseButton, acceptButton;

    static PoliciesPopUpLayout Load(const ContentNode& places);
};

struct PublishingContent {
    Nimbrel::Scripts::SettingsData settings;
    Nimbrel::Scripts::AdsSettings ads;
    int numberOfSessionsToShow;
    bool policiesIOS;
    bool policiesAndroid;
    RateUsPopUpLayout rateUsPopUp;
    PoliciesPopUpLayout policiesPopUp;

    // `publishing` is the root of publishing.json.
    static PublishingContent Load(const ContentNode& publishing,
                                  Nimbrel::Scripts::SettingsData settings);
};

}  // namespace game
