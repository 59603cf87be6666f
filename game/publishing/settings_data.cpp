/*
 * Reads the build flags and page addresses from the settings file into a plain struct. The path
 * overload opens the file and hands its root to the node overload, then refuses unknown keys. That
 * check has to come last, since a key counts as known once it has been read or accepted.
 */
#include "game/publishing/settings_data.hpp"

#include <filesystem>

#include "engine/services/url_opener.hpp"
#include "engine/storage/file_io.hpp"

namespace Nimbrel::Scripts {
namespace {

std::string ReadAddress(const game::ContentNode& settings, const char* key) {
    if (!settings.Has(key))
        return "";
    game::ContentNode node = settings[key];
    std::string url = node.String();
    // An empty string skips the refusal, so an address left blank loads the same as an absent key.
    if (const auto reason = engine::UrlRefusalReason(url); reason && !url.empty())
        node.Fail("not an address the game may open: " + std::string(*reason));
    return url;
}

}  // namespace

SettingsData SettingsData::Load(const std::string& contentRoot) {
    const auto read = engine::ReadFileBytes(std::filesystem::path(contentRoot) / kFileName);
    // This read only probes for the file and its bytes are not used; a status other than Missing
    // goes on to ContentFile.
    if (read.status == engine::FileReadResult::Status::Missing)
        return {};
    const game::ContentFile file(contentRoot, kFileName);
    SettingsData settings = Load(file.Root());
    file.RefuseUnknownKeys();
    return settings;
}

SettingsData SettingsData::Load(const game::ContentNode& settings) {
    // Each store's own build settings; this build has none to read.
    for (const char* platform : {"Android", "IOS", "WebGL"})
        settings.Accept(platform);
    return {
        .DevPanel = settings["DevPanel"].Bool(),
        .Policies = settings["Policies"].Bool(),
        .RateUs = settings["RateUs"].Bool(),
        .PrivacyPolicyURL = ReadAddress(settings, "PrivacyPolicyURL"),
        .TermsOfServiceURL = ReadAddress(settings, "TermsOfServiceURL"),
        .StoreURL = ReadAddress(settings, "StoreURL"),
    };
}

}  // namespace Nimbrel::Scripts
