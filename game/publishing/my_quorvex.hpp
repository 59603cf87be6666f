#pragma once
// The publisher's event sink: forms the named events and hands them to the current world's
// analytics sink (JSON lines in the data folder); with no sink installed they are dropped.
#include <nlohmann/json.hpp>
#include <string>

namespace Nimbrel::Scripts {

class MyQuorvex {
  public:
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const nlohmann::json& properties);

    static void LevelCompleted(int level_id);
    static void LevelFailed(int level_id);
    static void LevelRestart(int level_id);
    static void InterstitialStarted(const std::string& placement);
    static void InterstitialComplete(const std::string& placement);
    static void RewardedStarted(const std::string& placement);
    static void RewardedComplete(const std::string& placement);
    static void BannerStarted();
    static void BannerCompleted();
    static void TutorialCompleted();
};

}  // namespace Nimbrel::Scripts
