#pragma once
// Level analytics as the game reports them. The static calls forward to the current world's
// AnalyticsService, so they work with or without a manager in the scene; the first manager of a
// world reads the stored counters and counts the session, and reports it at its first start.
#include <string>

#include "engine/core/behaviour.hpp"

namespace Nimbrel::Scripts {

class MyAnalyticsManager : public engine::Behaviour {
  public:
    void Awake() override;
    void Start() override;

    static void LevelStart(const std::string& levelRealName, const std::string& levelType,
                           const std::string& levelDiff);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);
    // `gameScreen` (restarted from the game window rather than the losing one) is not reported.
    static void LevelRestart(bool gameScreen);

    static void SetUniqueLevelsCount(int count);
    static void SetLevelsRandomizer(bool value);

    // Advertising analytics, for MyAdsManager.
    static void InterstitialShow(const std::string& placement);
    static void InterstitialClosed(const std::string& placement);
    static void RewardedShow(const std::string& placement);
    static void RewardedClosed(const std::string& placement, bool gotReward);
    static void BannerShow();
    static void BannerClosed();
    // Only logged; `result` is not recorded.
    static void AdsEvent(const std::string& name, const std::string& adType,
                         const std::string& placement, const std::string& result, bool connection);

  private:
    bool _isGameStarted = false;
    bool _countsSession = false;
};

}  // namespace Nimbrel::Scripts
