#pragma once
// The build flags and publisher addresses of the "Nimbrel" settings file in the content folder.
// A missing file leaves every flag off and no address set; a file that is there must be valid.
// The per-platform records ("Android", "IOS", "WebGL") serve build preparation and are not read.
#include <string>

#include "game/content/content_file.hpp"

namespace Nimbrel::Scripts {

struct SettingsData {
    static constexpr const char* kFileName = "Nimbrel.json";

    bool DevPanel = false;
    bool Policies = false;
    bool RateUs = false;
    // Pages opened in the browser; empty when not configured. Only https:// addresses load.
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    std::string StoreURL;

    static SettingsData Load(const std::string& contentRoot);
    static SettingsData Load(const game::ContentNode& settings);
};

}  // namespace Nimbrel::Scripts
